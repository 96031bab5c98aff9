#pragma once

#include "core/prelude.h"

namespace Game {

/// What teams cost and pay in coins, in one economy preset.
struct ClansEconomics {
    int CreatePrice = 0;   ///< Coins for making a team.
    int CoinsForHelp = 0;  ///< Coins for helping a team member from the chat.

    void Describe(Fields& fields);
};

}  // namespace Game
