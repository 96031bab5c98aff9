/*
 * Takes the bus from the container in SetOption; on entry the subclass's Announce fires on it
 * before Finish.
 */
#include "scripting/actions/input/signal_switch_action.h"

#include "engine/container/di_container.h"

namespace Game {

void SignalSwitchAction::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void SignalSwitchAction::OnEnter() {
    if (_signalBus) {
        Announce(*_signalBus);
    }
    Finish();
}

}  // namespace Game
