/*
 * Gives the states listed by index their own outline rule and leaves the rest to
 * MulticlickOutlineHandler. A listed state can show the outline with only part of the cost in
 * stock.
 */
#include "interactables/framework/handlers/custom_return_outline_handler.h"

#include <algorithm>

#include "interactables/framework/handlers/outline_readings.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/providers/resource_provider.h"
#include "map/resources/i_resource_manager.h"

namespace Game {

bool CustomReturnOutlineHandler::IsListedState() const {
    return std::ranges::find(*_customReturnOutlineStates, _stateController->GetCurrentStateIndex()) !=
           _customReturnOutlineStates->end();
}

bool CustomReturnOutlineHandler::IsCostPartlyInStock() const {
    const ResourceStacks cost = _resourceProvider->GetCostResources();
    const ResourceStacks shortfalls = _resourceManager->GetNotEnoughResources(cost);
    // A resource is entirely missing when it falls short by the whole of its cost.
    return std::ranges::any_of(
        cost, [&](const ResourceStack& stack) { return std::ranges::find(shortfalls, stack) == shortfalls.end(); });
}

void CustomReturnOutlineHandler::CheckOutline() {
    if (!IsListedState()) {
        MulticlickOutlineHandler::CheckOutline();
        return;
    }
    const bool isGreen = _isResourcesAvailable && _isWorkerAvailable;
    const bool isShown = IsShowable() && (isGreen || IsCostPartlyInStock());
    ShowOutline(_outlineManager.Get(), *_outlineProvider, isShown, isGreen);
}

}  // namespace Game
