#pragma once

// The bars of tap series and of the tap on a worker that multiplies its haul, on the level scene's bus.

namespace Game {

class BaseState;

struct TapableBarStartedSignal {
    BaseState* ManyInteractState = nullptr;
    int Value = 0;     ///< Taps done.
    int MaxValue = 0;  ///< Taps needed.
};

struct TapableBarUpdatedSignal {
    BaseState* ManyInteractState = nullptr;
    int Value = 0;
    int MaxValue = 0;
};

struct TapableBarStopedSignal {
    BaseState* ManyInteractState = nullptr;
};

struct MultiplyStartSignal {
    BaseState* State = nullptr;
    int Multiplier = 1;  ///< 1 to 3.
    float Speed = 1;     ///< Of the swing.
};

struct MultiplySpeedChangedSignal {
    BaseState* State = nullptr;
    float Value = 1;  ///< The new swing speed.
    int Multiplier = 1;
};

struct MultiplyStopSignal {
    BaseState* State = nullptr;
};

}  // namespace Game
