/*
 * Gives a button gate a timed, fading animation at a chosen state. Every move to the next state
 * announces a path change, and landing on `TargetState` starts the timer. Tick runs it down
 * through FinalFade::Step and moves on when it ends.
 */
#include "interactables/kinds/gates/final_animation_steering_state_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/handlers/material_animator.h"
#include "interactables/kinds/gates/final_fade.h"
#include "map/paths/path_changed_signal.h"

namespace Game {

void FinalAnimationSteeringStateController::Describe(Fields& fields) {
    SteeringStateController::Describe(fields);
    fields("Timeout", Timeout);
    fields("FadeTimeout", FadeTimeout);
    fields("TargetState", TargetState);
}

void FinalAnimationSteeringStateController::Tick() {
    SteeringStateController::Tick();
    if (FinalFade::Step(_timeout, FadeTimeout, Timeout, Time::Delta(), *_materialAnimator)) {
        NextState();
    }
}

void FinalAnimationSteeringStateController::NextState() {
    SteeringStateController::NextState();
    // Fired after the move, so that listeners find the new state in place.
    GetSignalBus().Fire(PathChangedSignal{});
    // With the default of 1, arriving at index 1 starts the timer.
    if (GetCurrentStateIndex() == TargetState) {
        _timeout = Timeout;
    }
}

const ComponentType<FinalAnimationSteeringStateController> finalAnimationSteeringStateControllerType;

}  // namespace Game
