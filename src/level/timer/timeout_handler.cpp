#include "level/timer/timeout_handler.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/timer/time_signals.h"

namespace Game {

void TimeoutHandler::Initialize() {
    _signalBus->Subscribe(this, &TimeoutHandler::OnTimeout);
}

void TimeoutHandler::OnTimeout(const TimeoutSignal& /*signal*/) {
    if (_gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    ++_tryCount;
    // TODO: show FailWindow on the level's window manager with {TryCount = _tryCount}, once the level windows exist.
}

}  // namespace Game
