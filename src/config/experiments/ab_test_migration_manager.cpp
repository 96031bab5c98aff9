/*
 * Lowers a saved counter by one whenever a change to the Victory state starts, listening from
 * Initialize until Dispose; ResetCounter sets it back to its default.
 */
#include "config/experiments/ab_test_migration_manager.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

int ABTestMigrationManager::LevelsCountToShowCounter() const {
    return _saveManager->GetActiveStorage().Read(LevelsCountToShowCounterKey);
}

void ABTestMigrationManager::ResetCounter() {
    _saveManager->GetActiveStorage().Write(LevelsCountToShowCounterKey, LevelsCountToShowCounterDefaultValue);
}

void ABTestMigrationManager::Initialize() {
    _signalBus->Subscribe(this, &ABTestMigrationManager::OnGameStateStartChange);
}

void ABTestMigrationManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void ABTestMigrationManager::OnGameStateStartChange(const GameStateStartChangeSignal& signal) {
    const int counter = LevelsCountToShowCounter();
    // Stops the count at 0: a win at 1 writes 0, and later wins write nothing until a reset.
    if (signal.NewGameState == GameState::Victory && counter >= 1) {
        _saveManager->GetActiveStorage().Write(LevelsCountToShowCounterKey, counter - 1);
    }
}

}  // namespace Game
