#include "level/timer/increase_level_time_handler.h"

#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"

namespace Game {

void IncreaseLevelTimeHandler::Initialize() {
    _signalBus->Subscribe(this, &IncreaseLevelTimeHandler::OnIncreaseLevelTime);
}

void IncreaseLevelTimeHandler::OnIncreaseLevelTime(const IncreaseLevelTimeSignal& signal) {
    // Hosted by the run, but it ends with this level.
    _asyncManager->StartRoutine(IncreaseOverFrames(signal.Value).EndsWith(this));
}

Routine IncreaseLevelTimeHandler::IncreaseOverFrames(float value) {
    // TODO: play the extra-time effect at the progress point of the HUD's time bar and move it along each frame, once
    // the effects and the HUD exist.
    for (int frame = 0; frame < Frames; ++frame) {
        co_await NextFrame{};
        _timeManager->IncreaseTime(value / Frames);
    }
    ResumePlay();
}

void IncreaseLevelTimeHandler::InstantIncreaseLevelTime(float value) {
    try {
        _timeManager->IncreaseTime(value);
        ResumePlay();
    } catch (const std::exception& error) {
        Log::TraceException(error);
    }
}

void IncreaseLevelTimeHandler::ResumePlay() {
    // Extra time may be sold before the state has moved on to the loss.
    if (_gameManager->GetCurrentState() == GameState::GameOver) {
        _gameManager->ChangeState(GameState::Gameplay);
    }
}

}  // namespace Game
