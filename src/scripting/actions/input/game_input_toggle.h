#pragma once

#include "scripting/actions/input/signal_switch_action.h"

namespace Game {

/// Holds the map's taps back (`InputBlocked`), or lets them go again. Every such action holds with the same empty
/// token, so that two holds in a row leave one and any later release ends it.
///
///     - GameInputToggle: {InputBlocked: true}
class GameInputToggle final : public SignalSwitchAction {
public:
    bool InputBlocked = false;

    void Describe(Fields& fields) override;

protected:
    void Announce(SignalBus& bus) const override;
};

}  // namespace Game
