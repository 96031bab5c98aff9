/*
 * Checks the requested state number and, if asked, the object's availability before it changes the
 * controller's state. Finish comes first, so a refused request still ends the action.
 */
#include "scripting/actions/objects/set_state.h"

#include "engine/data/fields.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"
#include "scripting/actions/objects/object_lookup.h"

namespace Game {

namespace {

const GraphActionType<SetState> setStateType;

}  // namespace

void SetState::Describe(Fields& fields) {
    fields("Target", Target);
    fields("TargetState", TargetState);
    fields("CheckAviabilityObject", CheckAviabilityObject);
}

void SetState::OnEnter() {
    Finish();
    StateController* controller = FindStateController(Target.Get(Variables()));
    const int state = TargetState.Get(Variables());
    // Valid numbers run from 0 to the count less one: with 3 states, 2 is accepted and 3 is
    // ignored.
    if (!controller || state < 0 || state >= controller->GetStatesCount()) {
        return;
    }
    if (CheckAviabilityObject && !(IsAttached(*controller) && controller->IsInteractable())) {
        return;
    }
    controller->SetState(state);
}

// A current state that provides no path settings counts as not attached.
bool SetState::IsAttached(const StateController& controller) {
    const auto* path = dynamic_cast<const IPathSettingsProvider*>(controller.GetCurrentState());
    return path && path->GetPathSettings().Attached;
}

}  // namespace Game
