/*
 * Keeps a waiting spot closed to taps and checks its occupied flag on each tick, asking the
 * controller for the next state once the flag is set; other spots keep the base behaviour.
 */
#include "interactables/kinds/runners/occupied_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"

namespace Game {

void OccupiedState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("WaitForOccupied", WaitForOccupied);
}

bool OccupiedState::IsInteractable() const {
    return !WaitForOccupied && BaseState::IsInteractable();
}

void OccupiedState::Tick() {
    BaseState::Tick();
    if (WaitForOccupied && _isOccupied) {
        _stateController->NextState();
    }
}

const ComponentType<OccupiedState> occupiedStateType;

}  // namespace Game
