/*
 * Watches the level's resources and fires a single achievement event once either stock reaches the
 * threshold.
 */
#include "social/achievements/resource_manager_achivement_handler.h"

#include "engine/container/signal_bus.h"
#include "map/resources/i_resource_manager.h"
#include "map/resources/resource_changed_signal.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

void ResourceManagerAchivementHandler::Construct() {
    _signalBus->Subscribe(this, &ResourceManagerAchivementHandler::OnResourceChanged);
}

void ResourceManagerAchivementHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void ResourceManagerAchivementHandler::OnResourceChanged(const ResourceChangedSignal& /*signal*/) {
    if (_isFired) {
        return;
    }
    // The stocks are not added up: 60 food and 60 wood fire nothing, 100 wood alone does.
    if (_resourceManager->GetResourceCount(EResourceType::Food) >= Threshold ||
        _resourceManager->GetResourceCount(EResourceType::Wood) >= Threshold) {
        // Set before firing, so a resource change caused by a handler of the event cannot fire it
        // again.
        _isFired = true;
        _signalBus->Fire(AchievementEventSignal{EAchievementEventType::ResourceOver100});
    }
}

}  // namespace Game
