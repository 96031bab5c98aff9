#include "scripting/actions/input/game_input_toggle.h"

#include "engine/container/di_container.h"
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

void GameInputToggle::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void GameInputToggle::OnEnter() {
    if (_signalBus) {
        if (InputBlocked) {
            _signalBus->Fire(InputUIBlockedSignal{});
        } else {
            _signalBus->Fire(InputUIUnblockedSignal{});
        }
    }
    Finish();
}

}  // namespace Game
