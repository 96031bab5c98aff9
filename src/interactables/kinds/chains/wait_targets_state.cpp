/*
 * Holds its object closed until a list of other objects has progressed far enough. Enter closes
 * the state and listens for global state changes, each of which has the whole list checked again;
 * Exit stops listening and pushes the targets on.
 */
#include "interactables/kinds/chains/wait_targets_state.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/state_controller.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void TargetForWait::Describe(Fields& fields) {
    fields("Controller", Controller);
    fields("TargetState", TargetState);
}

bool TargetForWait::CheckTarget() const {
    // A target that has run past its state still counts: with `TargetState` 2, index 3 passes. An
    // entry without a controller fails, and so keeps the whole list from passing.
    return IsValid() && Controller->GetCurrentStateIndex() >= TargetState;
}

void WaitTargetsState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("TargetStateControllers", TargetStateControllers);
}

void WaitTargetsState::Enter() {
    BaseState::Enter();
    Interactable = false;
    _signalBus->Subscribe(this, &WaitTargetsState::CheckInteractionForTatgets);
}

void WaitTargetsState::Exit() {
    BaseState::Exit();
    // Unsubscribed before the targets move, so that their state changes do not come back to this
    // state.
    _signalBus->Unsubscribe(this, &WaitTargetsState::CheckInteractionForTatgets);
    for (const TargetForWait& target : TargetStateControllers) {
        if (target.IsValid()) {
            target.Controller->NextState();
        }
    }
}

bool WaitTargetsState::CheckTargets() const {
    return std::ranges::all_of(TargetStateControllers, &TargetForWait::CheckTarget);
}

void WaitTargetsState::CheckInteractionForTatgets(const StateChangedGlobalSignal& /*signal*/) {
    if (CheckTargets()) {
        Jump();
        Interactable = true;
    }
}

const ComponentType<WaitTargetsState> waitTargetsStateType;

}  // namespace Game
