#pragma once

#include "scripting/actions/input/signal_switch_action.h"

namespace Game {

/// Stops the level's countdown (`Stop`) or lets it run again.
///
///     - StopLevelTimer: {Stop: true}
class StopLevelTimer final : public SignalSwitchAction {
public:
    bool Stop = false;

    void Describe(Fields& fields) override;

protected:
    void Announce(SignalBus& bus) const override;
};

}  // namespace Game
