/*
 * Finds the target's StateController on entry and advances it by one state. Finish is called
 * before the change, and a null controller simply leaves nothing to advance.
 */
#include "scripting/actions/objects/next_state.h"

#include "engine/data/fields.h"
#include "interactables/framework/state_controller.h"
#include "scripting/actions/objects/object_lookup.h"

namespace Game {

namespace {

const GraphActionType<NextState> nextStateType;

}  // namespace

void NextState::Describe(Fields& fields) {
    fields("Target", Target);
}

void NextState::OnEnter() {
    Finish();
    if (StateController* controller = FindStateController(Target.Get(Variables()))) {
        controller->NextState();
    }
}

}  // namespace Game
