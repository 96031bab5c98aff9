/*
 * Stores the pause flag and announces each write of it.
 */
#include "level/states/game_pause_manager.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"

namespace Game {

void GamePauseManager::SetGamePaused(bool isPaused) {
    // Stored before the signal goes out, so a subscriber that asks IsPaused gets the new value.
    _gamePaused = isPaused;
    _signalBus->Fire(GamePauseChangedSignal{isPaused});
}

}  // namespace Game
