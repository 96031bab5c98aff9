/*
 * Replaces the multiclick rule only while the current state is a GoAndGetItState, whose reachable
 * storehouses then help decide the colour.
 */
#include "interactables/kinds/fetch/go_and_get_it_outline_handler.h"

#include "interactables/framework/handlers/outline_readings.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/kinds/fetch/go_and_get_it_state.h"

namespace Game {

void GoAndGetItOutlineHandler::CheckOutline() {
    const auto* state = dynamic_cast<const GoAndGetItState*>(_stateController->GetCurrentState());
    if (state == nullptr) {
        MulticlickOutlineHandler::CheckOutline();
        return;
    }
    // The storehouse list is worked out by fresh path searches at each check, so the colour
    // follows ways that open or close.
    const bool isGreen = !state->GetAviabilityTargetBuildings().empty() && _isResourcesAvailable && _isWorkerAvailable;
    ShowOutline(_outlineManager.Get(), *_outlineProvider, IsShowable(), isGreen);
}

}  // namespace Game
