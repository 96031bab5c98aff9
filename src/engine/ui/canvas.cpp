/*
 * Fits a root canvas to its screen or camera and draws the graphics beneath it. Construct sets the
 * camera and adds FitToScreen to the Layout phase, which sizes and places the root. Draw walks the
 * object tree with a CanvasState that picks up each object's changes on the way down, and the
 * graphics that are running go through DrawGraphic. Inner canvases take their mode and camera from
 * the root, reached through the cached outer canvas.
 */
#include "engine/ui/canvas.h"

#include <string>
#include <utility>

#include "engine/data/fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_state.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

const ComponentType<Canvas> canvasType;

void DrawGraphic(DrawList& list, Graphic& graphic, const CanvasState& state) {
    const Rect rect = graphic.GetRectTransform().GetRect();
    const Affine& localToWorld = graphic.Object().GetLocalToWorld();
    if (state.Clip) {
        // Leaves before anything is pushed, so PushClip and PopClip stay paired.
        if (!HasArea(*state.Clip) || !state.Clip->Overlaps(localToWorld.BoundsOf(rect))) {
            return;
        }
        // The clip is in world coordinates, so it is pushed under a default transform and not the
        // graphic's own.
        list.SetTransform({});
        list.PushClip(*state.Clip);
    }
    list.SetTransform(localToWorld);
    list.SetMaterial(graphic.Material, state.Tint);
    std::string source;
    if (list.IsNamingSources()) {
        source = graphic.Object().GetPath();
        list.NameSource(source);
    }
    graphic.Draw(list, rect);
    if (list.IsNamingSources()) {
        list.NameSource({});
    }
    if (state.Clip) {
        list.PopClip();
    }
}

}  // namespace

Affine Canvas::GetWorldToScreen(const SceneObject& object) {
    if (const Canvas* canvas = object.GetComponentInParent<Canvas>(Inactive::Include)) {
        return canvas->GetWorldToScreen();
    }
    return Camera::Main() ? Camera::Main()->GetWorldToScreen() : Affine();
}

Affine Canvas::GetWorldToScreen() const {
    const Camera* camera = GetCamera();
    return camera ? camera->GetWorldToScreen() : Affine();
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

Camera* Canvas::GetCamera() const {
    const Canvas& root = GetRoot();
    // While the linked camera is still set it wins over the weak one. Without either, a World
    // canvas uses the main camera and a Camera canvas gets null, which FitToScreen treats as an
    // overlay.
    Camera* const own = root._linkedCamera ? root._linkedCamera : root._camera.Get();
    if (root._mode == CanvasMode::World && !own) {
        return Camera::Main();
    }
    return root._mode == CanvasMode::Overlay ? nullptr : own;
}

void Canvas::SetCamera(Camera* camera) {
    _linkedCamera = nullptr;
    _camera = camera;
    FitToScreen();
}

const Canvas& Canvas::GetRoot() const {
    return GetOuter() ? GetOuter()->GetRoot() : *this;
}

const Canvas& Canvas::GetSortingCanvas() const {
    return GetOuter() && !OverrideSorting ? GetOuter()->GetSortingCanvas() : *this;
}

float Canvas::GetScaleFactor() const {
    return (GetWorldToScreen() * GetRoot().Object().GetLocalToWorld()).YAxis.Length();
}

void Canvas::FitToScreen() {
    if (GetOuter() || _mode == CanvasMode::World) {
        return;
    }
    const Camera* camera = GetCamera();
    const Vector2 pixels = camera ? camera->GetPixelSize() : Screen::Size();
    const float factor = Object().GetOrAddComponent<CanvasScaler>().GetScaleFor(pixels);
    // On 1920 by 1080 pixels with the default reference the factor is 1.5 and the rect 1280 by
    // 720. An overlay is scaled by 1.5; under a camera with OrthographicSize 5 the scale is 1.5 *
    // 2 * 5 / 1080, about 0.0139, so 720 units span the view's 10 world units.
    const float scale = camera ? factor * 2 * camera->OrthographicSize / pixels.Y : factor;
    const Vector2 center = camera ? camera->Object().GetPosition().XY() : pixels / 2;
    const float rotation = camera ? camera->Object().GetRotation() : 0;

    // Touching the root's place makes everything beneath it work its own out again.
    if (RectTransform& rect = RectTransform::Of(*this); rect.GetSizeDelta() != pixels / factor) {
        rect.SetSizeDelta(pixels / factor);
    }
    SceneObject& object = Object();
    if (object.GetPosition().XY() != center || object.GetLocalScale().X != scale || object.GetRotation() != rotation) {
        object.SetPosition({center, object.GetPosition().Z});
        object.SetLocalScale(Vector3::Uniform(scale));
        object.SetRotation(rotation);
    }
}

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Mode", _mode);
    fields("Camera", _linkedCamera);
    fields("OverrideSorting", OverrideSorting);
}

void Canvas::Construct() {
    RectTransform::Of(*this);
    // Moves the linked camera into the weak reference and fits the canvas at once.
    SetCamera(_linkedCamera);
    Runtime::On(FramePhase::Layout).Add(this, &Canvas::FitToScreen);
    Runtime::Get<PointerRouter>();
}

Rect Canvas::GetLocalBounds() const {
    return RectTransform::Of(*this).GetRect();
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    // A canvas that follows an outer one's sorting is drawn by that one's DrawTree, so it reports
    // itself unseen.
    if (&GetSortingCanvas() != this) {
        return false;
    }
    // An overlay is matched by a null camera.
    return GetMode() == CanvasMode::World ? Renderer::IsSeenBy(camera) : camera == GetCamera();
}

void Canvas::Draw(DrawList& list) {
    DrawTree(list, Object(), CanvasState::Of(Object()));
}

const Canvas* Canvas::GetOuter() const {
    // The search runs once, and its result, null included, is kept until OnParentChanged clears
    // the flag.
    if (!std::exchange(_isOuterKnown, true)) {
        const SceneObject* parent = Object().GetParent();
        _outer = parent ? parent->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
    }
    return _outer;
}

void Canvas::DrawTree(DrawList& list, const SceneObject& object, const CanvasState& state) const {
    if (!state.IsVisible()) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsRunning()) {
            DrawGraphic(list, *graphic, state);
        }
    }
    for (const SceneObject* child : object.GetChildren()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        // An overriding canvas passes the sorting check in IsSeenBy and draws itself, so entering
        // it here would paint it twice.
        if (const Canvas* inner = child->GetComponent<Canvas>(); !inner || !inner->OverrideSorting) {
            DrawTree(list, *child, state.Enter(*child));
        }
    }
}

}  // namespace Engine
