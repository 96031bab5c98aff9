/*
 * Holds an object in its last state for a timed, fading animation. NextState starts the timer on
 * arrival there, and Tick passes it through FinalFade::Step each frame. The frame in which it runs
 * out calls NextState once more.
 */
#include "interactables/kinds/gates/final_animation_state_controller.h"

#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/handlers/material_animator.h"
#include "interactables/kinds/gates/final_fade.h"

namespace Game {

void FinalAnimationStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("Timeout", Timeout);
    fields("FadeTimeout", FadeTimeout);
}

void FinalAnimationStateController::Tick() {
    ForwardStateController::Tick();
    if (FinalFade::Step(_timeout, FadeTimeout, Timeout, Time::Delta(), *_materialAnimator)) {
        NextState();
    }
}

void FinalAnimationStateController::NextState() {
    ForwardStateController::NextState();
    // Tested after the base has moved, so with three states the timer starts on reaching index 2.
    if (GetCurrentStateIndex() == GetStatesCount() - 1) {
        _timeout = Timeout;
    }
}

const ComponentType<FinalAnimationStateController> finalAnimationStateControllerType;

}  // namespace Game
