#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/framework/i_state_controller.h"

// How the states of a scripted sequence hand their object on.

namespace Game::SequenceSteps {

/// A state that is not worked and names its successor passes the object on as soon as it is entered.
inline void SkipWhenSilent(const BaseState& state, IStateController& controller, bool customNextState, int next) {
    if (customNextState && !state.Interactable) {
        controller.SetState(next);
    }
}

inline void MoveOn(IStateController& controller, bool customNextState, int next) {
    if (customNextState) {
        controller.SetState(next);
    } else {
        controller.NextState();
    }
}

}  // namespace Game::SequenceSteps
