/*
 * Answers each update of the energy store by asking its manager for the state and firing an
 * achievement event at either end.
 */
#include "social/achievements/energy_storage_achievement_handler.h"

#include "engine/container/signal_bus.h"
#include "meta/lives/energy_storage.h"
#include "meta/lives/energy_storage_manager.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

void EnergyStorageAchievementHandler::Construct() {
    _signalBus->Subscribe(this, &EnergyStorageAchievementHandler::OnEnergyStorageUpdated);
}

void EnergyStorageAchievementHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void EnergyStorageAchievementHandler::OnEnergyStorageUpdated(const EnergyStorageUpdatedSignal& /*signal*/) {
    // Full is tested first and empty only after it, so one update fires at most one event. A
    // partly filled store fires none.
    if (_energyStorageManager->IsFull()) {
        _signalBus->Fire(AchievementEventSignal{EAchievementEventType::EnergyStorageIsFull});
    } else if (!_energyStorageManager->HasEnergy()) {
        _signalBus->Fire(AchievementEventSignal{EAchievementEventType::EnergyStorageIsEmpty});
    }
}

}  // namespace Game
