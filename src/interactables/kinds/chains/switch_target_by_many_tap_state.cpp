/*
 * Passes each finished tap on to a list of other objects, and after the last one can move its own
 * object too.
 */
#include "interactables/kinds/chains/switch_target_by_many_tap_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/state_controller.h"

namespace Game {

void SwitchTargetByManyTapState::Describe(Fields& fields) {
    ManyTapState::Describe(fields);
    fields("_targets", _targets);
    fields("_onNextStateAfterComplete", _onNextStateAfterComplete);
    fields("_nextStateAfterComplete", _nextStateAfterComplete);
}

void SwitchTargetByManyTapState::OnInteractionFinished(int multiplier) {
    // The base takes the tap first, since IsCompleted is asked about the series further down.
    ManyTapState::OnInteractionFinished(multiplier);
    for (StateController* target : _targets) {
        if (target != nullptr) {
            target->NextState();
        }
    }
    // The targets have moved by now, so the completing tap advances them like the earlier ones.
    if (!IsCompleted() || !_onNextStateAfterComplete) {
        return;
    }
    if (_nextStateAfterComplete < 0) {
        _stateController->NextState();
    } else {
        _stateController->SetState(_nextStateAfterComplete);
    }
}

const ComponentType<SwitchTargetByManyTapState> switchTargetByManyTapStateType;

}  // namespace Game
