/*
 * Fires a single signal type for both cases, with Toggle as its payload, so a listener has to read
 * the value to tell on from off.
 */
#include "scripting/actions/input/input_block_toggle.h"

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

void InputBlockToggle::Announce(SignalBus& bus) const {
    bus.Fire(InputToggleSignal{.Toggle = Toggle});
}

}  // namespace Game
