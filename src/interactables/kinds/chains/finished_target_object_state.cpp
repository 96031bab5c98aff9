/*
 * Acts on another object once on entry and leaves its own state within the same call, so the
 * object never rests here.
 */
#include "interactables/kinds/chains/finished_target_object_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/state_controller.h"

namespace Game {

void FinishedTargetObjectState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("_targetObject", _targetObject);
    fields("_customTargetState", _customTargetState);
}

void FinishedTargetObjectState::Enter() {
    BaseState::Enter();
    if (_targetObject != nullptr) {
        // State 0 is a valid destination, so only a negative number selects finishing, which is
        // done with a multiplier of 1.
        if (_customTargetState < 0) {
            _targetObject->OnInteractionFinished(1);
        } else {
            _targetObject->SetState(_customTargetState);
        }
    }
    _stateController->NextState();
}

const ComponentType<FinishedTargetObjectState> finishedTargetObjectStateType;

}  // namespace Game
