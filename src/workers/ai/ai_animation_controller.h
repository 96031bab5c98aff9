#pragma once

#include "engine/math/vector.h"
#include "workers/ai/ai_animation_state.h"

namespace Game {

/// A worker's figure animation, as its AI steps drive it. Kinds of work and of load reach the animators as numbers: an
/// `EInteractionType` for the work, an `EMoveType` for the load.
class IAIAnimationController {
public:
    virtual ~IAIAnimationController() = default;

    virtual void SetInteractAnimation(float interactionType) = 0;
    /// Faces the figure along a direction in the map plane.
    virtual void SetDirection(Engine::Vector2 direction) = 0;
    /// Steps always pass `force` false; it repeats a state only when forced.
    virtual void SetState(EAIAnimationState state, bool force) = 0;
    virtual void SetMoveType(float moveType) = 0;
    /// True keeps the figure moving through pauses, as at the end of a won level.
    virtual void SetIgnorePause(bool ignorePause) = 0;
    virtual EAIAnimationState GetState() const = 0;
};

}  // namespace Game
