#pragma once

// The cooldown bars of objects that rest between uses, on the level scene's bus.

namespace Game {

class BaseState;

struct CooldownStartSignal {
    BaseState* State = nullptr;
    float Time = 0;     ///< Seconds left.
    float MaxTime = 0;  ///< The whole cooldown.
};

struct CooldownStopSignal {
    BaseState* State = nullptr;
};

/// Hidden objects showed or hid.
struct CooldownUpdatedSignal {
    BaseState* State = nullptr;
};

}  // namespace Game
