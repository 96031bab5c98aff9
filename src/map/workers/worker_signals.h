#pragma once

#include "workers/worker_speed_multiplier.h"

// The worker registry's signals, on the level scene's bus. A home's own signal of a new worker is another type, on
// the home's bus.

namespace Game {

class IAIFacade;
class IWorker;

/// A worker took work.
struct WorkerBusySignal {
    IWorker* Worker = nullptr;
};

/// A worker became free.
struct WorkerFreeSignal {
    IWorker* Worker = nullptr;
};

/// A worker joined the registry.
struct WorkerCreatedSignal {
    IWorker* Worker = nullptr;
};

/// A worker's speed factors changed; every listener hears every worker, and compares `Facade` with its own.
struct WorkerSpeedUpdatedSignal {
    IAIFacade* Facade = nullptr;
    WorkerSpeedMultiplierType MultiplierType = WorkerSpeedMultiplierType::Movement;
};

}  // namespace Game
