#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Engine {

/// An area that `Physics` finds while it is enabled and its object is active. It moves, turns and scales with the
/// object. Nothing collides: the areas are there to be tapped and dropped on.
///
///     BoxCollider: {Size: [1.6, 1.2], Offset: [0, 0.5]}
class Collider : public Component {
public:
    /// Where the shape lies, in the object's own space.
    Vector2 Offset;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// These are in the world, and the edge belongs to the area.
    bool Contains(Vector2 point) const { return Overlaps(point, 0); }
    virtual bool Overlaps(Vector2 center, float radius) const = 0;
    virtual Rect GetBounds() const = 0;

protected:
    Vector2 ToWorld(Vector2 shapePoint) const;
};

/// It stays round: under an uneven scale the larger one counts.
class CircleCollider final : public Collider {
public:
    float Radius = 0.5f;

    void Describe(Fields& fields) override;
    bool Overlaps(Vector2 center, float radius) const override;
    Rect GetBounds() const override;

private:
    float GetWorldRadius() const;
};

/// A collider with straight edges.
class OutlineCollider : public Collider {
public:
    bool Overlaps(Vector2 center, float radius) const override;
    Rect GetBounds() const override;

protected:
    /// In the shape's own space, until the next call.
    virtual std::span<const Vector2> GetCorners() const = 0;

private:
    /// Until the next call. The pointer's hover asks every collider under it every frame, so the list is kept.
    std::span<const Vector2> GetWorldCorners() const;

    mutable std::vector<Vector2> _worldCorners;
};

class BoxCollider final : public OutlineCollider {
public:
    Vector2 Size{1, 1};

    void Describe(Fields& fields) override;

private:
    std::span<const Vector2> GetCorners() const override;

    mutable std::array<Vector2, 4> _corners;
};

class PolygonCollider final : public OutlineCollider {
public:
    /// In either direction. The outline may be concave.
    std::vector<Vector2> Points;

    void Describe(Fields& fields) override;

private:
    std::span<const Vector2> GetCorners() const override { return Points; }
};

}  // namespace Engine
