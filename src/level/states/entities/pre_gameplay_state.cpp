#include "level/states/entities/pre_gameplay_state.h"

#include "analytics/game_analytics.h"
#include "content/scenes/scene_manager.h"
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
    if (IsInputTriggered()) {
        _gameManager->ChangeState(GameState::Gameplay);
    }
}

bool PreGameplayState::IsInputTriggered() const {
    // TODO: a showing pause window blocks the tap, and a tutorial window or comics bubble starts play without one.
    const bool isTapped = _inputManager->IsPointerDown() && !_inputManager->IsPointerOverUI();
    // TODO: nor while the level loading window shows, once it is built.
    return isTapped && _gameManager->GetCurrentState() == GameState::PreGameplay && _sceneManager->IsReady();
}

}  // namespace Game
