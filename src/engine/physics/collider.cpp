/*
 * Keeps the list of enabled colliders and answers whether a circle touches a shape and what its
 * bounds are. Shapes are stored in the object's space and carried into the world at each question,
 * so a moved object needs no update here. Boxes and polygons only supply corners; the outline code
 * shared by both does the rest.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/physics/running_colliders.h"
#include "engine/scene/component_type.h"

namespace Engine {

namespace {

const ComponentType<BoxCollider> boxColliderType;
const ComponentType<CircleCollider> circleColliderType;
const ComponentType<PolygonCollider> polygonColliderType;

float DistanceToEdge(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 edge = to - from;
    // An edge whose ends coincide has no length to divide by, so its start stands for it.
    const float fraction = edge == Vector2{} ? 0 : Dot(point - from, edge) / edge.SquaredLength();
    return Distance(point, Lerp(from, to, fraction));
}

bool IsEdgeToTheRight(Vector2 point, Vector2 from, Vector2 to) {
    // Counts a crossing of the ray that runs right from the point. The lower end of an edge
    // belongs to it and the upper does not, so a corner where the outline passes through the ray's
    // height counts once. Level edges fail the first test, which also keeps `InverseLerp` from a
    // zero span.
    return (from.Y > point.Y) != (to.Y > point.Y) && point.X < Lerp(from.X, to.X, InverseLerp(from.Y, to.Y, point.Y));
}

}  // namespace

void Collider::Describe(Fields& fields) {
    fields("Offset", Offset);
}

void Collider::OnEnable() {
    Runtime::Get<RunningColliders>().All.push_back(this);
}

void Collider::OnDisable() {
    // The list holds plain pointers, so a collider must leave it before it is destroyed.
    std::erase(Runtime::Get<RunningColliders>().All, this);
}

Vector2 Collider::ToWorld(Vector2 shapePoint) const {
    return Object().GetLocalToWorld().Apply(shapePoint + Offset);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", Radius);
}

bool CircleCollider::Overlaps(Vector2 center, float radius) const {
    return Distance(center, ToWorld({})) <= GetWorldRadius() + radius;
}

Rect CircleCollider::GetBounds() const {
    return Rect::Around(ToWorld({}), Vector2{2, 2} * GetWorldRadius());
}

float CircleCollider::GetWorldRadius() const {
    const Affine& place = Object().GetLocalToWorld();
    // A radius of 0.5 under scales of 2 and 3 becomes 1.5.
    return Radius * std::max(place.XAxis.Length(), place.YAxis.Length());
}

bool OutlineCollider::Overlaps(Vector2 center, float radius) const {
    const std::span<const Vector2> corners = GetWorldCorners();
    bool isInside = false;
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vector2 from = corners[index];
        const Vector2 to = corners[(index + 1) % corners.size()];
        // Touching an edge settles it at once; this also makes the border count when the radius is
        // 0.
        if (DistanceToEdge(center, from, to) <= radius) {
            return true;
        }
        // Each crossing flips the answer, and an odd number means inside. From the middle of a box
        // only the right edge is crossed, so one flip leaves it true. Without corners it stays
        // false.
        isInside ^= IsEdgeToTheRight(center, from, to);
    }
    return isInside;
}

Rect OutlineCollider::GetBounds() const {
    const std::span<const Vector2> corners = GetWorldCorners();
    // Starts at a real corner, because starting at the origin would stretch the bounds towards it.
    Rect bounds = Rect::Around(corners.empty() ? ToWorld({}) : corners.front(), {});
    for (const Vector2 corner : corners) {
        bounds = bounds.Including(corner);
    }
    return bounds;
}

std::span<const Vector2> OutlineCollider::GetWorldCorners() const {
    const std::span<const Vector2> corners = GetCorners();
    _worldCorners.resize(corners.size());
    std::ranges::transform(corners, _worldCorners.begin(), [this](Vector2 corner) { return ToWorld(corner); });
    return _worldCorners;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Size", Size);
}

std::span<const Vector2> BoxCollider::GetCorners() const {
    const Vector2 half = Size / 2;
    // The corners go round the outline, since each is joined to the next: a size of 1.6 by 1.2
    // starts at (-0.8, -0.6), then (0.8, -0.6).
    _corners = {-half, {half.X, -half.Y}, half, {-half.X, half.Y}};
    return _corners;
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Points", Points);
}

}  // namespace Engine
