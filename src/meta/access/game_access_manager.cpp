/*
 * Holds the current access type and keeps it in step with the active save when the experiments
 * change. The subscription made in `Construct` lasts until `Dispose`.
 */
#include "meta/access/game_access_manager.h"

#include "config/experiments/ab_test_signals.h"
#include "engine/container/signal_bus.h"
#include "save/save_manager.h"

namespace Game {

void GameAccessManager::Construct() {
    _signalBus->Subscribe(this, &GameAccessManager::OnABTestSettingsChanged);
}

void GameAccessManager::Dispose() {
    _signalBus->Unsubscribe(this, &GameAccessManager::OnABTestSettingsChanged);
}

void GameAccessManager::ChangeGameAccess() {
    _currentGameAccessType =
        _currentGameAccessType == EGameAccessType::Energy ? EGameAccessType::Lifes : EGameAccessType::Energy;
    // The save is updated before the signal goes out, so a listener that reads either the manager
    // or the save sees the new type.
    _saveManager->GetActiveStorage().SetCurrentGameAccess(_currentGameAccessType);
    _signalBus->Fire(GameAccessTypeChangedSignal{_currentGameAccessType});
}

void GameAccessManager::OnABTestSettingsChanged(const ABTestSettingsChangedSignal& /*signal*/) {
    if (_currentGameAccessType != _saveManager->GetActiveStorage().GetCurrentGameAccess()) {
        ChangeGameAccess();
    }
}

}  // namespace Game
