/*
 * Keeps no flag of its own: each call looks up the current state and reads or sets the occupation
 * there.
 */
#include "interactables/framework/occupied_state_controller.h"

#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<OccupiedStateController> occupiedStateControllerType;

IOccupiedState* OccupiedStateController::CurrentSpot() const {
    return dynamic_cast<IOccupiedState*>(GetCurrentState());
}

bool OccupiedStateController::IsOccupied() const {
    const IOccupiedState* spot = CurrentSpot();
    return spot == nullptr || spot->IsOccupied();
}

void OccupiedStateController::Occupied() {
    if (IOccupiedState* spot = CurrentSpot()) {
        spot->SetOccupied(true);
    }
}

// If the state has changed since Occupied, this acts on the new one, not the one marked.
void OccupiedStateController::Freed() {
    if (IOccupiedState* spot = CurrentSpot()) {
        spot->SetOccupied(false);
    }
}

}  // namespace Game
