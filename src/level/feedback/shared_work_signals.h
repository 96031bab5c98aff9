#pragma once

// The bars of work that several workers share, on the level scene's bus.

namespace Game {

class BaseState;

struct DroppableProducingStartSignal {
    BaseState* State = nullptr;
    int WorkerCount = 0;
    float Value = 0;  ///< Seconds of production.
    float Speed = 1;
};

/// Workers joined or left.
struct DroppableProducingChangedSignal {
    BaseState* State = nullptr;
    int WorkerCount = 0;
    float Value = 0;
    float Speed = 1;
};

struct DroppableProducingStopSignal {
    BaseState* State = nullptr;
};

struct SeveralWorkerInteractStartSignal {
    BaseState* State = nullptr;
    int WorkerCount = 0;
    float Value = 0;  ///< Seconds of work.
    float Speed = 1;
    /// Each worker beyond the first adds `WorkerKoef` - 1 to the speed.
    float WorkerKoef = 1;
};

/// Workers joined or left.
struct SeveralWorkerInteractChangedSignal {
    BaseState* State = nullptr;
    int WorkerCount = 0;
    float Value = 0;
    float Speed = 1;
    float WorkerKoef = 1;
};

struct SeveralWorkerInteractStopSignal {
    BaseState* State = nullptr;
};

}  // namespace Game
