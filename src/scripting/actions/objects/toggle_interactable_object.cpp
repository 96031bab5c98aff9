/*
 * Sets the interactable flag on the state that a controller is in when the action updates, and
 * finishes whether or not there was a state to set.
 */
#include "scripting/actions/objects/toggle_interactable_object.h"

#include "engine/data/fields.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"

namespace Game {

namespace {

const GraphActionType<ToggleInteractableObject> toggleInteractableObjectType;

}  // namespace

void ToggleInteractableObject::Describe(Fields& fields) {
    fields("TargetController", TargetController);
    fields("Interactable", Interactable);
}

void ToggleInteractableObject::OnUpdate() {
    if (TargetController) {
        // The cast gives null both for no current state and for a state that is not a BaseState;
        // either way the flag is left alone.
        if (auto* state = dynamic_cast<BaseState*>(TargetController->GetCurrentState())) {
            state->SetInteractable(Interactable);
        }
    }
    Finish();
}

}  // namespace Game
