#pragma once

#include "engine/math/vector.h"

namespace Engine {
class Camera;
}

namespace Game {

/// The camera that looks at the level map. Input turns screen points into map points through it, and scripts, bonuses
/// and objects shake it with `CameraShakedSignal`.
class IMainCamera {
public:
    virtual ~IMainCamera() = default;

    virtual Engine::Camera* GetView() const = 0;
    virtual Engine::Vector3 GetPosition() const = 0;
    /// Fits the view to the screen's shape again.
    virtual void RecalculateOrthoSize() = 0;
    /// Changes the view's half-height to `value` over `time` seconds.
    virtual void Zoom(float value, float time) = 0;
};

}  // namespace Game
