#pragma once

#include <string>

#include "engine/math/vector.h"
#include "workers/ai/ai_animation_state.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// A worker's picture: its three figures, one for each way it can face, and its effects.
class IWorkerView {
public:
    virtual ~IWorkerView() = default;

    /// The goal tag of the worker's map entity.
    virtual std::string GetGoalTag() const = 0;
    virtual void SetDirection(eDirection direction) = 0;
    virtual eDirection GetDirection() const = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool GetVisibility() const = 0;
    virtual Engine::Vector3 GetPosition() const = 0;
    /// The trail of a sped-up walk; `withDelay` lets it start a moment later.
    virtual void ShowMovementBoostEffect(bool show, bool withDelay) = 0;
    /// The figure that faces that way.
    virtual Engine::SceneObject* GetViewProjection(eDirection direction) const = 0;
};

}  // namespace Game
