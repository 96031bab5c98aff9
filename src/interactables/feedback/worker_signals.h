#pragma once

// The comings and goings of a home's workers, on the home's own bus, for its icons and counter.

namespace Game {

class IWorker;

namespace Interactables {

/// A worker went into the home.
struct WorkerEnterSignal {
    IWorker* Worker = nullptr;
};

/// A worker came out of the home.
struct WorkerExitSignal {
    IWorker* Worker = nullptr;
};

}  // namespace Interactables
}  // namespace Game
