#pragma once

#include <string>

namespace Game {

/// After every start-up pass of the experiments and every developer toggle: readers of an option read it again.
struct ABTestSettingsChangedSignal {};

/// A start-up pass found a new game version.
struct ABTestBalanceChangedSignal {
    /// The option of the on/off test "Balance", or "Unknown" while none runs.
    std::string BalanceOption;
};

}  // namespace Game
