#pragma once

#include "scripting/actions/input/signal_switch_action.h"

namespace Game {

/// Switches the input service's refusal of every tap on a level object on (`Toggle`) or off.
///
///     - InputBlockToggle: {Toggle: true}
class InputBlockToggle final : public SignalSwitchAction {
public:
    bool Toggle = false;

    void Describe(Fields& fields) override;

protected:
    void Announce(SignalBus& bus) const override;
};

}  // namespace Game
