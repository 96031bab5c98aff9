/*
 * Shows the pause window when the application returns during play. The subscription made in
 * Initialize is given back in Dispose, so the handler listens only between the two.
 */
#include "level/states/game_pause_handler.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

void GamePauseHandler::Initialize() {
    _signalBus->Subscribe(this, &GamePauseHandler::OnApplicationPause);
}

void GamePauseHandler::Dispose() {
    _signalBus->Unsubscribe(this, &GamePauseHandler::OnApplicationPause);
}

void GamePauseHandler::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // The flag is true on the way to the background, so a false one marks the return; leaving does
    // nothing here.
    const bool isBack = !signal.Flag;
    // A window that is already up, or a pause already set, keeps a second window from being laid
    // over it.
    if (!isBack || _gameManager->GetCurrentState() != GameState::Gameplay || _pauseManager->IsPaused() ||
        _windowManager->IsShowingAny()) {
        return;
    }
    // The handler does not write the pause flag itself; it only shows the window.
    _windowManager->Show<PauseWindow>();
}

}  // namespace Game
