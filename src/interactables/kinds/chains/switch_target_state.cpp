/*
 * Passes the finish of its own work on to a list of other objects, after the base has handled it.
 */
#include "interactables/kinds/chains/switch_target_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/state_controller.h"

namespace Game {

void SwitchTargetState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_customState", _customState);
    fields("_targets", _targets);
}

void SwitchTargetState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    for (StateController* target : _targets) {
        if (target == nullptr) {
            continue;
        }
        // Index 0 counts as a set state: 0 sends each target to its first state, while -1 moves
        // each one a state on from wherever it stands.
        if (_customState >= 0) {
            target->SetState(_customState);
        } else {
            target->NextState();
        }
    }
}

const ComponentType<SwitchTargetState> switchTargetStateType;

}  // namespace Game
