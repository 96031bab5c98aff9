#pragma once

#include "level/vocabulary/resource_type.h"

// The restore bars of sources that fill up again, on the level scene's bus.

namespace Game {

class RestoreableState;

struct RestoreableStartRestoreSignal {
    Game::RestoreableState* RestoreableState = nullptr;
    Game::EResourceType EResourceType = Game::EResourceType::Food;  ///< Carried, not shown.
    float CurrentValue = 0;                                         ///< Seconds left to restore.
    float MaxValue = 0;                                             ///< The whole restore time.
    float Multiplier = 1;
};

struct RestoreableStopRestoreSignal {
    Game::RestoreableState* RestoreableState = nullptr;
};

struct RestoreableSpeedChangedSignal {
    Game::RestoreableState* RestoreableState = nullptr;
    float Value = 1;  ///< The new speed factor.
};

}  // namespace Game
