#pragma once

#include "core/prelude.h"

namespace Game {

/// What extra time on a failed level costs and gives, in one price set of the coin market.
struct ExtraTimeSettings {
    int Price = 0;       ///< Coins.
    int Time = 0;        ///< Seconds of level time, with the older boosters.
    int AbTestTime = 0;  ///< Seconds of level time, with the reworked boosters.

    void Describe(Fields& fields);
};

}  // namespace Game
