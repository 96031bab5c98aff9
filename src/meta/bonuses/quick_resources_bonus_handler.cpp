#include "meta/bonuses/quick_resources_bonus_handler.h"

#include <cmath>

#include "engine/container/signal_bus.h"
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
    const int count = static_cast<int>(std::trunc(multiplier));
    // TODO: drop the box with FXDropResourcesManager from the interface camera's height first, and show the floating
    // counts after, once the effects exist.
    DropResources({}, {{count, EResourceType::Food}, {count, EResourceType::Wood}});
}

void QuickResourcesBonusHandler::DropResources(Vector3 /*position*/, const ResourceStacks& resources) {
    // TODO: fly the resources from the position with FXDropResourcesManager, once the effect exists.
    _resourceManager->Push(resources);
}

}  // namespace Game
