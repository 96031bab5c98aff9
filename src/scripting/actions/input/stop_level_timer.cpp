/*
 * Fires a LevelTimerStopSignal with the script's Stop value when the base class calls Announce on
 * entry. False is sent as well, to release the timer.
 */
#include "scripting/actions/input/stop_level_timer.h"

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

void StopLevelTimer::Announce(SignalBus& bus) const {
    bus.Fire(LevelTimerStopSignal{.IsStop = Stop});
}

}  // namespace Game
