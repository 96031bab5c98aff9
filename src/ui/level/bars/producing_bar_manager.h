/*
 * Turns a producer's start, stop and speed signals into pooled bars that fill over time.
 * Initialize builds the TimedBars and subscribes; from then on the handlers change its entries and
 * Tick advances them. The bar kind and its three signals are template parameters, so both concrete
 * managers share this code and differ in those types and in whether they subscribe to sub-level
 * changes. A full bar stays until its stop signal, the destruction of its state or the end of the
 * level.
 */
#pragma once

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "level/feedback/producing_signals.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"
#include "ui/level/bars/bar_manager_base.h"
#include "ui/level/bars/generic_bar.h"
#include "ui/level/bars/timed_bars.h"

namespace Game {

/// The bars of producers at work: each grows over its production time at the producer's speed while play runs, and
/// all go back to their pool when the level is won or lost. The workers' producers have their own kind, which keeps
/// the visibility that it had at its start.
template <class Bar, class StartSignal, class StopSignal, class SpeedSignal, bool FollowsSubLevels>
class ProducingBarManagerOf : public BarManagerBase, public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override {
        // Built before subscribing, because the handlers and Tick dereference `_bars` without a
        // check.
        _bars.emplace(*_pool, Holder(HolderName), BarHiding::Alpha);
        _signalBus->Subscribe(this, &ProducingBarManagerOf::OnStart);
        _signalBus->Subscribe(this, &ProducingBarManagerOf::OnStop);
        _signalBus->Subscribe(this, &ProducingBarManagerOf::OnSpeedChanged);
        _signalBus->Subscribe(this, &ProducingBarManagerOf::OnGameStateChanged);
        // A manager built with false never calls ShowSubLevel, so only a start signal decides
        // whether its bar is visible.
        if constexpr (FollowsSubLevels) {
            _signalBus->Subscribe(this, &ProducingBarManagerOf::OnSubLevelChanged);
        }
    }

    void Tick() override {
        if (IsPlaying()) {
            _bars->Advance(Time::Delta(), [](const BaseState&) { return true; });
        }
    }

    void Dispose() override { _signalBus->UnsubscribeAll(this); }

    const TimedBars<Bar>& Bars() const { return *_bars; }

    static constexpr std::string_view HolderName = Bar::HolderName;

private:
    void OnStart(const StartSignal& signal) {
        if (signal.State != nullptr) {
            // The value is both the time left and the full time, so the bar starts empty: with 4
            // at speed 2, one second leaves 2 and fills half.
            _bars->Start(signal.State, signal.Value, signal.Value, signal.Speed, signal.State->GetProgressBarPosition(),
                         _subLevelManager->GetSubLevelType());
        }
    }

    void OnStop(const StopSignal& signal) { _bars->Stop(signal.State); }

    void OnSpeedChanged(const SpeedSignal& signal) { _bars->SetSpeed(signal.State, signal.Value); }

    void OnSubLevelChanged(const SubLevelChangedSignal& signal) { _bars->ShowSubLevel(signal.SubLevelType); }

    void OnGameStateChanged(const GameStateChangedSignal& signal) {
        if (signal.NewGameState == GameState::GameOver || signal.NewGameState == GameState::Victory) {
            _bars->Clear();
        }
    }

    std::optional<TimedBars<Bar>> _bars;
    Inject<Engine::Pool<Bar>> _pool;
};

class ProducingBarManager final : public ProducingBarManagerOf<ProducingBar, ProducingStartSignal, ProducingStopSignal,
                                                               ProducingSpeedChangedSignal, true> {};

class WorkerProducingBarManager final
    : public ProducingBarManagerOf<WorkerProducingBar, WorkerProducingStartSignal, WorkerProducingStopSignal,
                                   WorkerProducingSpeedChangedSignal, false> {};

}  // namespace Game
