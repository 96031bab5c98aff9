#pragma once

#include "core/prelude.h"

namespace Engine {
class Camera;
}

namespace Game {

/// A camera of the level and the view height that its template gave it, which zooms are measured against.
class CameraView : public Component {
public:
    void Construct() override;

    Engine::Camera* GetCamera() const { return _camera; }
    void SetOrthoSize(float size);
    /// To `value` times the template's height, at once when `time` is zero.
    void Zoom(float value, float time);

private:
    Engine::Camera* _camera = nullptr;
    float _currentOrthoSize = 0;
};

}  // namespace Game
