#include "scripting/actions/input/stop_level_timer.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "level/timer/time_signals.h"

namespace Game {

namespace {

const GraphActionType<StopLevelTimer> stopLevelTimerType;

}  // namespace

void StopLevelTimer::Describe(Fields& fields) {
    fields("Stop", Stop);
}

void StopLevelTimer::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void StopLevelTimer::OnEnter() {
    if (_signalBus) {
        _signalBus->Fire(LevelTimerStopSignal{.IsStop = Stop});
    }
    Finish();
}

}  // namespace Game
