#include "level/states/entities/pre_gameplay_state.h"

#include "analytics/game_analytics.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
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
    // TODO: ask the map's input manager, and skip while the pause or loading window shows, once they are built.
    // TODO: a showing tutorial window or comics bubble starts play without a tap, once they are built.
    return Input::IsMouseHeld() && !Ui::IsPointerOver();
}

}  // namespace Game
