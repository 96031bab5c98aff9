/*
 * Feeds the signals of restoring states into a TimedBars, which does the timing and borrows its
 * bars from the pool. Initialize must run before the handlers and Tick, since they dereference the
 * optional that it fills; Dispose ends the subscriptions. Bars go back on a stop signal, on a won
 * or lost level, or when Tick or a sub-level change finds the state destroyed.
 */
#include "ui/level/bars/restoreable_bar_manager.h"

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "interactables/kinds/sources/restoreable_state.h"
#include "level/feedback/restoreable_signals.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"

namespace Game {

void RestoreableBarManager::Initialize() {
    // With Alpha a bar on another sub-level keeps running unseen, so its fill is current when that
    // sub-level comes into view.
    _bars.emplace(*_restoreableBarPool, Holder(RestoreableBar::HolderName), BarHiding::Alpha);
    _signalBus->Subscribe(this, &RestoreableBarManager::OnStart);
    _signalBus->Subscribe(this, &RestoreableBarManager::OnStop);
    _signalBus->Subscribe(this, &RestoreableBarManager::OnSpeedChanged);
    _signalBus->Subscribe(this, &RestoreableBarManager::OnSubLevelChanged);
    _signalBus->Subscribe(this, &RestoreableBarManager::OnGameStateChanged);
}

void RestoreableBarManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void RestoreableBarManager::Tick() {
    if (!IsPaused()) {
        _bars->Advance(Time::Delta(), [](const BaseState&) { return true; });
    }
}

void RestoreableBarManager::OnStart(const RestoreableStartRestoreSignal& signal) {
    BaseState* state = signal.RestoreableState;
    if (state != nullptr) {
        // CurrentValue is taken as the time left, not the time passed: 3 of 12 stands for a fill
        // of 1 - 3/12 = 0.75.
        _bars->Start(state, signal.CurrentValue, signal.MaxValue, signal.Multiplier,
                     state->GetRoundProgressBarPosition(), _subLevelManager->GetSubLevelType());
    }
}

void RestoreableBarManager::OnStop(const RestoreableStopRestoreSignal& signal) {
    _bars->Stop(signal.RestoreableState);
}

void RestoreableBarManager::OnSpeedChanged(const RestoreableSpeedChangedSignal& signal) {
    _bars->SetSpeed(signal.RestoreableState, signal.Value);
}

void RestoreableBarManager::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    _bars->ShowSubLevel(signal.SubLevelType);
}

void RestoreableBarManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::GameOver || signal.NewGameState == GameState::Victory) {
        _bars->Clear();
    }
}

}  // namespace Game
