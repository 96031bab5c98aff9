/*
 * Measures a canvas over the whole screen in the units and scale that windows ask for. Construct
 * looks up the object's components once and keeps plain pointers to them, which the size and scale
 * queries then read, so it has to run before either query.
 */
#include "ui/framework/canvas/screen_canvas.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "map/cameras/interface_camera.h"

namespace Game {

void ScreenCanvas::Construct() {
    _canvas = &Object().RequireComponent<Engine::Canvas>();
    _canvasScaler = Object().GetComponent<Engine::CanvasScaler>();
    _rectTransform = &RectTransform::Of(Object());
    _canvas->SetMode(CanvasMode::Overlay);
}

Engine::Vector2 ScreenCanvas::GetCanvasSize() const {
    // Scales the width by the factor that turns the real height into the reference one: 1920 x
    // 1080 against a height of 720 gives 1280 x 720. Without a scaler the size comes back
    // unchanged.
    const Vector2 size = _rectTransform->GetSize();
    const float referenceHeight = _canvasScaler ? _canvasScaler->ReferenceResolution.Y : size.Y;
    return {size.X * referenceHeight / size.Y, referenceHeight};
}

Engine::Vector2 ScreenCanvas::GetCanvasScale() const {
    // The engine scales a screen canvas as it draws, rather than through the root's own scale.
    const float scale = _canvas->GetScaleFactor();
    return {scale, scale};
}

Engine::Camera* ScreenCanvas::GetCamera() const {
    return _camera ? _camera->GetCamera() : nullptr;
}

}  // namespace Game
