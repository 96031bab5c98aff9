/*
 * Counts time-outs that come during play and opens the fail window with the running count, so the
 * first one shows 1. A time-out in another state is neither counted nor shown.
 */
#include "level/timer/timeout_handler.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/timer/time_signals.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/level/fail/fail_window.h"

namespace Game {

void TimeoutHandler::Initialize() {
    _signalBus->Subscribe(this, &TimeoutHandler::OnTimeout);
}

void TimeoutHandler::OnTimeout(const TimeoutSignal& /*signal*/) {
    if (_gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    ++_tryCount;
    // The count has already risen here, even when there is no window manager to show it.
    if (GameWindowManager* windows = _gameWindowManagerMirror->GetManager()) {
        windows->Show<FailWindow>({FailWindow::WindowParams{.TryCount = _tryCount}});
    }
}

}  // namespace Game
