/*
 * Runs the collection with a multiplier of 1, whatever was passed in, and moves on afterwards, so
 * the base work is done while this state is still current.
 */
#include "interactables/kinds/taps/pickups/resource_attach_tap_to_next_state.h"

#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"

namespace Game {

void ResourceAttachTapToNextState::OnInteractionFinished(int /*multiplier*/) {
    ResourceAttachTapState::OnInteractionFinished(1);
    _stateController->NextState();
}

const ComponentType<ResourceAttachTapToNextState> resourceAttachTapToNextStateType;

}  // namespace Game
