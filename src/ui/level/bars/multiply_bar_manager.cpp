#include "ui/level/bars/multiply_bar_manager.h"

#include <cmath>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "level/feedback/tap_bar_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"

namespace Game {

void MultiplyBarManager::Initialize() {
    _signalBus->Subscribe(this, &MultiplyBarManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &MultiplyBarManager::OnStart);
    _signalBus->Subscribe(this, &MultiplyBarManager::OnStop);
    _signalBus->Subscribe(this, &MultiplyBarManager::OnSpeedChanged);
}

void MultiplyBarManager::Dispose() {
    _signalBus->Unsubscribe(this, &MultiplyBarManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &MultiplyBarManager::OnStart);
    _signalBus->Unsubscribe(this, &MultiplyBarManager::OnStop);
    _signalBus->Unsubscribe(this, &MultiplyBarManager::OnSpeedChanged);
}

void MultiplyBarManager::Tick() {
    if (_gamePauseManager->IsPaused() || _gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    for (const auto& [state, bar] : _currentBars) {
        TimeoutData& timeout = _timeouts[bar];
        timeout.Time += Time::Delta() * timeout.Speed;
        bar->SetTap(std::cos(timeout.Time));
    }
}

MultiplyBar* MultiplyBarManager::FindBar(const BaseState* state) const {
    const auto found = _currentBars.find(state);
    return found != _currentBars.end() ? found->second : nullptr;
}

void MultiplyBarManager::OnStart(const MultiplyStartSignal& signal) {
    if (signal.State == nullptr) {
        return;
    }
    // A second start restarts the swing over the same bar.
    MultiplyBar* bar = FindBar(signal.State);
    if (bar == nullptr) {
        bar = &_multiplyBarPool->Spawn(signal.State);
        _currentBars[signal.State] = bar;
    }
    _timeouts[bar] = {.Time = 0, .Speed = signal.Speed};
    bar->SetMultiplier(signal.Multiplier);
}

void MultiplyBarManager::OnSpeedChanged(const MultiplySpeedChangedSignal& signal) {
    MultiplyBar* bar = FindBar(signal.State);
    if (bar == nullptr) {
        return;
    }
    _timeouts[bar].Speed = signal.Value;
    bar->SetMultiplier(signal.Multiplier);
}

void MultiplyBarManager::OnStop(const MultiplyStopSignal& signal) {
    Remove(signal.State);
}

void MultiplyBarManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::GameOver && signal.NewGameState != GameState::Victory) {
        return;
    }
    while (!_currentBars.empty()) {
        Remove(_currentBars.begin()->first);
    }
}

void MultiplyBarManager::Remove(const BaseState* state) {
    MultiplyBar* bar = FindBar(state);
    if (bar == nullptr) {
        return;
    }
    _currentBars.erase(state);
    _timeouts.erase(bar);
    _multiplyBarPool->Despawn(*bar);
}

}  // namespace Game
