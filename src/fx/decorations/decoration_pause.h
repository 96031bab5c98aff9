#pragma once

#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"

namespace Game {

/// Whether the decorations that sway or fly hold still: while the game is paused, except on the win screen and
/// during the level's introduction, which keep moving.
inline bool IsDecorationFrozen(const GameManager& gameManager, const GamePauseManager& pauseManager) {
    const GameState state = gameManager.GetCurrentState();
    return pauseManager.IsPaused() && state != GameState::Victory && state != GameState::PreGameplay;
}

}  // namespace Game
