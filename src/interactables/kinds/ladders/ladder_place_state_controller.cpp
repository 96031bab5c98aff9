/*
 * Registers itself as a building, then checks the stock on each tick until it has advanced once.
 */
#include "interactables/kinds/ladders/ladder_place_state_controller.h"

#include "engine/scene/component_type.h"
#include "level/vocabulary/balance_settings.h"
#include "map/buildings/i_building_manager.h"
#include "map/resources/i_resource_manager.h"

namespace Game {

void LadderPlaceStateController::Initialize() {
    ForwardStateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
}

void LadderPlaceStateController::Tick() {
    const BalanceSettings* balance = GetBalanceSettings();
    if (balance == nullptr || _isLadderHere || !_resourceManager->HasNonzeroResources(balance->Cost)) {
        return;
    }
    // Set before the state moves on, so that a later tick cannot advance again when the next
    // state's cost is in stock too.
    _isLadderHere = true;
    ForwardStateController::OnInteractionFinished(1);
}

const ComponentType<LadderPlaceStateController> ladderPlaceStateControllerType;

}  // namespace Game
