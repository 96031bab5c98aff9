/*
 * Keeps one swinging bar for each state that has sent a start signal. The signals set the speed
 * and the multiplier, Tick turns the running phase into the marker's position, and Release is the
 * one way out for a bar, whether through a stop signal, the end of the level or the loss of its
 * state.
 */
#include "ui/level/bars/multiply_bar_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "interactables/framework/base_state.h"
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
    // Runs before the pause check, so bars of destroyed states go back even while the game is
    // paused.
    DropOrphans();
    if (_gamePauseManager->IsPaused() || _gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    for (Entry& entry : _currentBars) {
        entry.Timeout.Time += Time::Delta() * entry.Timeout.Speed;
        // Phase 0 puts the marker at 1, the right end, and phase pi at -1, the left end. At a
        // Speed of 3.14 it crosses over in about one second.
        entry.Bar->SetTap(std::cos(entry.Timeout.Time));
    }
}

MultiplyBar* MultiplyBarManager::FindBar(const BaseState* state) const {
    const auto found = std::ranges::find_if(
        _currentBars, [state](const Entry& entry) { return state != nullptr && entry.State == state; });
    return found != _currentBars.end() ? found->Bar : nullptr;
}

// The pointer leads into the vector and holds only until an entry is added or removed. A null
// state finds nothing.
MultiplyBarManager::Entry* MultiplyBarManager::Find(const BaseState* state) {
    const auto found = std::ranges::find_if(
        _currentBars, [state](const Entry& entry) { return state != nullptr && entry.State == state; });
    return found != _currentBars.end() ? &*found : nullptr;
}

void MultiplyBarManager::OnStart(const MultiplyStartSignal& signal) {
    if (signal.State == nullptr) {
        return;
    }
    // A second start restarts the swing over the same bar.
    Entry* entry = Find(signal.State);
    if (entry == nullptr) {
        entry = &_currentBars.emplace_back(Entry{.State = signal.State, .Bar = &_multiplyBarPool->Spawn(signal.State)});
    }
    // Phase 0 sends the marker back to the right end, also for a bar already swinging.
    entry->Timeout = {.Time = 0, .Speed = signal.Speed};
    entry->Bar->SetMultiplier(signal.Multiplier);
}

void MultiplyBarManager::OnSpeedChanged(const MultiplySpeedChangedSignal& signal) {
    if (Entry* entry = Find(signal.State)) {
        // Time is left alone, so the marker goes on from where it is instead of jumping.
        entry->Timeout.Speed = signal.Value;
        entry->Bar->SetMultiplier(signal.Multiplier);
    }
}

void MultiplyBarManager::OnStop(const MultiplyStopSignal& signal) {
    if (Entry* entry = Find(signal.State)) {
        // Subtracting the start of the vector's data gives the entry's index, which turns the
        // pointer into the iterator that Release takes.
        Release(_currentBars.begin() + (entry - _currentBars.data()));
    }
}

void MultiplyBarManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::GameOver && signal.NewGameState != GameState::Victory) {
        return;
    }
    while (!_currentBars.empty()) {
        Release(std::prev(_currentBars.end()));
    }
}

void MultiplyBarManager::Release(std::vector<Entry>::iterator entry) {
    // The pointer is read before erase invalidates the iterator.
    MultiplyBar* bar = entry->Bar;
    _currentBars.erase(entry);
    _multiplyBarPool->Despawn(*bar);
}

void MultiplyBarManager::DropOrphans() {
    // Goes from the back because an erase shifts only the later entries, which have been checked
    // by then. With orphans at 1 and 2 of three, 2 goes first and 1 is still in its place.
    for (size_t index = _currentBars.size(); index-- > 0;) {
        if (!_currentBars[index].State) {
            Release(_currentBars.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

}  // namespace Game
