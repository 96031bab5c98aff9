#pragma once

// The production bars over level objects, on the level scene's bus. The worker variants have a manager of their own;
// the bus dispatches by exact type, so a worker's start never reaches the plain bars.

namespace Game {

class BaseState;

struct ProducingStartSignal {
    BaseState* State = nullptr;
    float Value = 0;  ///< Seconds of production.
    float Speed = 1;
};

struct ProducingStopSignal {
    BaseState* State = nullptr;
};

struct ProducingSpeedChangedSignal {
    BaseState* State = nullptr;
    float Value = 1;  ///< The new speed factor.
};

/// A worker started producing, or began a new cycle.
struct WorkerProducingStartSignal : ProducingStartSignal {};

struct WorkerProducingStopSignal : ProducingStopSignal {};

struct WorkerProducingSpeedChangedSignal : ProducingSpeedChangedSignal {};

}  // namespace Game
