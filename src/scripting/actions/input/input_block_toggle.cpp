#include "scripting/actions/input/input_block_toggle.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "map/input/input_signals.h"

namespace Game {

namespace {

const GraphActionType<InputBlockToggle> inputBlockToggleType;

}  // namespace

void InputBlockToggle::Describe(Fields& fields) {
    fields("Toggle", Toggle);
}

void InputBlockToggle::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void InputBlockToggle::OnEnter() {
    if (_signalBus) {
        _signalBus->Fire(InputToggleSignal{.Toggle = Toggle});
    }
    Finish();
}

}  // namespace Game
