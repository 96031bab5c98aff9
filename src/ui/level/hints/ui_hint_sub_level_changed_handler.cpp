/*
 * Subscribes to the sub-level signal on construction, answers it by having the manager remove its
 * hints, and unsubscribes on disposal.
 */
#include "ui/level/hints/ui_hint_sub_level_changed_handler.h"

#include "engine/container/signal_bus.h"
#include "level/sublevels/sub_level_signals.h"
#include "ui/level/hints/ui_hint_manager.h"

namespace Game {

void UIHintSubLevelChangedHandler::Construct() {
    _signalBus->Subscribe<SubLevelChangedSignal>(this, [this] { _hintManager->RemoveAllHint(); });
}

void UIHintSubLevelChangedHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

}  // namespace Game
