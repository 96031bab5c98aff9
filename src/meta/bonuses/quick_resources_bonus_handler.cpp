/*
 * Answers the start of the quick-resources bonus with a box effect, and pays out food and wood
 * when that effect calls back. The bonus multiplier sets the amount, and the stock grows in
 * DropResources, not at the signal itself.
 */
#include "meta/bonuses/quick_resources_bonus_handler.h"

#include <cmath>

#include "engine/container/signal_bus.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "map/resources/i_resource_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/bonuses/bonus_worker_multipliers.h"

namespace Game {

void QuickResourcesBonusHandler::Initialize() {
    _signalBus->Subscribe(this, &QuickResourcesBonusHandler::OnStart);
}

void QuickResourcesBonusHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void QuickResourcesBonusHandler::OnStart(const StartBonusSignal& signal) {
    if (signal.BonusType != BonusType::QuickResources) {
        return;
    }
    const float multiplier = BonusWorkerMultipliers::MultiplierOf(*_bonusManager, BonusType::QuickResources);
    // The fraction is cut, not rounded: a multiplier of 2.9 gives 2 food and 2 wood.
    const int count = static_cast<int>(std::trunc(multiplier));
    const ResourceStacks stacks{{count, EResourceType::Food}, {count, EResourceType::Wood}};
    const Vector3 position = FXDropResourcesManager::GetBoxPosition();
    // Position and stacks are captured by value, so the callback does not lean on locals of
    // OnStart.
    _fxDropResourcesManager->DropResourcesBox([this, position, stacks] {
        DropResources(position, stacks);
        _fxFloatingResourcesManager->DropResources(position, stacks, false);
    });
}

void QuickResourcesBonusHandler::DropResources(Vector3 position, const ResourceStacks& resources) {
    _fxDropResourcesManager->DropResources(position, resources, true, true);
    _resourceManager->Push(resources);
}

}  // namespace Game
