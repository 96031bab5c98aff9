/*
 * Drives round countdown bars from signals: the start, stop and speed handlers edit the entries of
 * a TimedBars, and Tick moves them while play runs. Initialize creates the TimedBars before it
 * subscribes, so no handler meets an empty optional. A won or lost level empties it.
 */
#include "ui/level/bars/round_bar_manager.h"

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "level/feedback/round_bar_signals.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"

namespace Game {

void RoundBarManager::Initialize() {
    _bars.emplace(*_producingBarPool, Holder(RoundBar::HolderName), BarHiding::Activation);
    _signalBus->Subscribe(this, &RoundBarManager::OnStart);
    _signalBus->Subscribe(this, &RoundBarManager::OnStop);
    _signalBus->Subscribe(this, &RoundBarManager::OnSpeedChanged);
    _signalBus->Subscribe(this, &RoundBarManager::OnSubLevelChanged);
    _signalBus->Subscribe(this, &RoundBarManager::OnGameStateChanged);
}

void RoundBarManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void RoundBarManager::Tick() {
    if (!IsPlaying()) {
        return;
    }
    // A state whose root object is switched off keeps its time left and resumes from there. The
    // test looks at the state, not at the bar, so a bar hidden with its sub-level still counts
    // down.
    _bars->Advance(Time::Delta(), [](const BaseState& state) { return state.Object().GetRoot().IsActiveSelf(); });
}

void RoundBarManager::OnStart(const RoundBarStartSignal& signal) {
    // A cycle that is already shown keeps its bar; a sender without a state has nothing to stand over.
    if (signal.State == nullptr || _bars->Contains(signal.State)) {
        return;
    }
    // TimedBars::Start would restart a known state, which is why the check above comes first; a
    // new cycle needs a stop before its start.
    _bars->Start(signal.State, signal.CurrentTime, signal.Timeout, signal.Speed,
                 signal.State->GetRoundProgressBarPosition(), _subLevelManager->GetSubLevelType());
}

void RoundBarManager::OnStop(const RoundBarStopSignal& signal) {
    _bars->Stop(signal.State);
}

void RoundBarManager::OnSpeedChanged(const RoundBarSpeedChangedSignal& signal) {
    _bars->SetSpeed(signal.State, signal.Speed);
}

void RoundBarManager::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    _bars->ShowSubLevel(signal.SubLevelType);
}

void RoundBarManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::GameOver || signal.NewGameState == GameState::Victory) {
        _bars->Clear();
    }
}

}  // namespace Game
