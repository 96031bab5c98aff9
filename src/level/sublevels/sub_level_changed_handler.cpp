/*
 * Writes a trace line for each SubLevelChangedSignal, once Initialize has subscribed it.
 */
#include "level/sublevels/sub_level_changed_handler.h"

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "level/sublevels/sub_level_signals.h"

namespace Game {

void SubLevelChangedHandler::Initialize() {
    _signalBus->Subscribe(this, &SubLevelChangedHandler::OnSubLevelChanged);
}

void SubLevelChangedHandler::OnSubLevelChanged(const SubLevelChangedSignal& signal) {
    // The manager fires at every SetSubLevel call, so the same sub-level can be logged twice in a
    // row.
    Log::TraceFormat(GameLogTag::Gameplay, "new sub level {0}", signal.SubLevelType);
}

}  // namespace Game
