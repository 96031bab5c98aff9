/*
 * Finds the target's StateController, sets the flag on its current state and then updates the
 * outline. Finish comes first, so the early returns end the action too.
 */
#include "scripting/actions/objects/activate_interactable_object.h"

#include "engine/data/fields.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"
#include "scripting/actions/objects/object_lookup.h"

namespace Game {

namespace {

const GraphActionType<ActivateInteractableObject> activateInteractableObjectType;

}  // namespace

void ActivateInteractableObject::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
    fields("Flag", Flag);
    fields("IgnoreLastState", IgnoreLastState);
}

void ActivateInteractableObject::OnEnter() {
    Finish();
    StateController* controller = FindStateController(TargetObject.Get(Variables()));
    if (!controller) {
        return;
    }
    // Indexes start at 0: with 3 states, index 2 is the last, as 2 + 1 equals 3.
    if (IgnoreLastState && controller->GetCurrentStateIndex() + 1 == controller->GetStatesCount()) {
        return;
    }
    if (auto* state = dynamic_cast<BaseState*>(controller->GetCurrentState())) {
        state->SetInteractable(Flag);
    }
    // Runs after the flag is set, and also when the current state is no BaseState.
    controller->UpdateOutline();
}

}  // namespace Game
