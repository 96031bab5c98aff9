/*
 * Maps points between the world, the viewport and the screen, and picks the main camera from those
 * in the RenderQueue. GetViewportToWorld builds the one basic mapping from the object's position
 * and rotation and the view's size; the others invert it or scale it to pixels. Nothing is cached,
 * so a change of the object, the size or the target counts from the next call. Cameras join the
 * queue in OnEnable and leave it in OnDisable.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/material_codec.h"
#include "engine/graphics/renderers/render_queue.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/textures/render_target.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"

namespace Engine {
namespace {

const ComponentType<Camera> cameraType;

}  // namespace

Camera* Camera::Main() {
    // Many objects ask for it every frame: one pass over the cameras, as found in the order of depth, which the earlier
    // of two with the same depth wins.
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    // Strictly less, so that of two equal depths the one met first stays.
    const auto isBefore = [](const Camera* camera, const Camera* best) { return !best || camera->Depth < best->Depth; };
    for (Camera* camera : Runtime::Get<RenderQueue>().GetCamerasUnsorted()) {
        // A tagged camera counts even if it draws into a target. With neither kind in the queue,
        // the answer is null.
        if (camera->Object().GetTag() == "MainCamera") {
            tagged = isBefore(camera, tagged) ? camera : tagged;
        } else if (!camera->Target && isBefore(camera, first)) {
            first = camera;
        }
    }
    return tagged ? tagged : first;
}

void Camera::Describe(Fields& fields) {
    fields("OrthographicSize", OrthographicSize);
    fields("LayerMask", LayerMask);
    fields("Depth", Depth);
    fields("Background", Background);
    fields("Effect", Effect);
}

void Camera::OnEnable() {
    Runtime::Get<RenderQueue>().Add(*this);
}

void Camera::OnDisable() {
    Runtime::Get<RenderQueue>().Remove(*this);
}

void Camera::CopyFrom(const Camera& other) {
    OrthographicSize = other.OrthographicSize;
    LayerMask = other.LayerMask;
    Depth = other.Depth;
    Background = other.Background;
    Object().SetPosition(other.Object().GetPosition());
    Object().SetRotation(other.Object().GetRotation());
}

Vector2 Camera::GetPixelSize() const {
    return Target ? Vector2(Target->Width, Target->Height) : Screen::Size();
}

float Camera::GetAspect() const {
    const Vector2 size = GetPixelSize();
    return size.X / size.Y;
}

Rect Camera::GetViewBounds() const {
    // For a turned camera this is larger than the view, as it surrounds the turned corners.
    return GetViewportToWorld().BoundsOf({{0, 0}, {1, 1}});
}

Vector2 Camera::WorldToViewport(Vector3 point) const {
    return GetWorldToViewport().Apply(point.XY());
}

Vector2 Camera::WorldToScreen(Vector3 point) const {
    return GetWorldToScreen().Apply(point.XY());
}

Vector2 Camera::ViewportToWorld(Vector2 point) const {
    return GetViewportToWorld().Apply(point);
}

Vector2 Camera::ScreenToWorld(Vector2 point) const {
    const Vector2 size = GetPixelSize();
    return ViewportToWorld({point.X / size.X, point.Y / size.Y});
}

Affine Camera::GetWorldToViewport() const {
    return GetViewportToWorld().Inverse();
}

Affine Camera::GetWorldToScreen() const {
    // The viewport is scaled by the size in pixels: (0.5, 0.5) on 1280 x 720 becomes (640, 360).
    return Affine::From({}, 0, GetPixelSize()) * GetWorldToViewport();
}

Affine Camera::GetViewportToWorld() const {
    // OrthographicSize is half the height, so 5 with an aspect of 2 gives a view of 20 x 10 units.
    const Vector2 viewSize = Vector2{GetAspect(), 1} * (2 * OrthographicSize);
    const Affine centering{.Origin = {-0.5f, -0.5f}};
    // The centring applies first and brings (0.5, 0.5) to the origin, so that the view turns about
    // its middle and that middle lands on the object.
    return Affine::From(Object().GetPosition().XY(), Object().GetRotation(), viewSize) * centering;
}

}  // namespace Engine
