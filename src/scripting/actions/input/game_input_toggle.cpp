/*
 * Turns InputBlocked into one of two signals on the bus it is handed.
 */
#include "scripting/actions/input/game_input_toggle.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "map/input/input_ui_signals.h"

namespace Game {

namespace {

const GraphActionType<GameInputToggle> gameInputToggleType;

}  // namespace

void GameInputToggle::Describe(Fields& fields) {
    fields("InputBlocked", InputBlocked);
}

void GameInputToggle::Announce(SignalBus& bus) const {
    // The two cases are separate signal types, so a listener must subscribe to both to follow the
    // state.
    if (InputBlocked) {
        bus.Fire(InputUIBlockedSignal{});
    } else {
        bus.Fire(InputUIUnblockedSignal{});
    }
}

}  // namespace Game
