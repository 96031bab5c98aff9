#pragma once

#include "level/vocabulary/resource_type.h"

// The round bars of timed cycles, on the level scene's bus.

namespace Game {

class BaseState;

struct RoundBarStartSignal {
    BaseState* State = nullptr;
    Game::EResourceType EResourceType = Game::EResourceType::Food;  ///< Carried, not shown.
    float CurrentTime = 0;                                          ///< Seconds left.
    float Timeout = 0;                                              ///< The whole cycle, in seconds.
    float Speed = 1;
};

struct RoundBarStopSignal {
    BaseState* State = nullptr;
};

struct RoundBarSpeedChangedSignal {
    BaseState* State = nullptr;
    float Speed = 1;
};

}  // namespace Game
