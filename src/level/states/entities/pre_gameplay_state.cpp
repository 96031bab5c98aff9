#include "level/states/entities/pre_gameplay_state.h"

#include "analytics/game_analytics.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/input/i_input_manager.h"
#include "save/save_manager.h"

namespace Game {

void PreGameplayState::Start(const GameStateArgs& /*args*/) {
    _pauseManager->SetGamePaused(false);
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    if (!storage.GetFirstEventLevelStarted()) {
        _analytics->FirstInteractionLevelStarted();
        storage.SetFirstEventLevelStarted();
        _saveManager->Save();
    }
    SetReady(true);
}

void PreGameplayState::Tick() {
    if (IsPlayerStarting() && _gameManager->GetCurrentState() == GameState::PreGameplay) {
        _gameManager->ChangeState(GameState::Gameplay);
    }
}

bool PreGameplayState::IsPlayerStarting() const {
    // TODO: skip while the pause or loading window shows, once they are built.
    // TODO: a showing tutorial window or comics bubble starts play without a tap, once they are built.
    return _inputManager->IsPointerDown() && !_inputManager->IsPointerOverUI();
}

}  // namespace Game
