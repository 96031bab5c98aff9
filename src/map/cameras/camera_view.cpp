/*
 * Remembers the orthographic size found at construction as a fixed base, and sets or tweens the
 * camera's live size against it.
 */
#include "map/cameras/camera_view.h"

#include <cmath>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

const ComponentType<CameraView> cameraViewType;

void CameraView::Construct() {
    _camera = &Object().RequireComponent<Engine::Camera>();
    _currentOrthoSize = _camera->OrthographicSize;
}

void CameraView::SetOrthoSize(float size) {
    _camera->OrthographicSize = size;
}

void CameraView::Zoom(float value, float time) {
    // The base never changes, so zooms do not compound: with a base of 8, Zoom(0.5) called twice
    // still ends at 4.
    const float target = _currentOrthoSize * value;
    // A tween still running would keep overwriting the new size, so it is killed before either
    // path below.
    Tweens::Kill(this);
    if (std::abs(time) < std::numeric_limits<float>::epsilon()) {
        SetOrthoSize(target);
        return;
    }
    // Starting from the live size lets an interrupted zoom go on without a jump.
    Tweens::Value(this, _camera->OrthographicSize, target, time, [this](float size) { SetOrthoSize(size); })
        .SetTarget(this)
        .OnComplete([this, target] { SetOrthoSize(target); });
}

}  // namespace Game
