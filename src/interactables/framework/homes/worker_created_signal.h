#pragma once

// The level's worker registry has a signal of the same name on the scene's bus; this one is a home's own.

namespace Game {

class IWorker;

namespace Interactables {

/// A home made a worker for one of its places. Fired on the home's own bus, for its worker icons.
struct WorkerCreatedSignal {
    IWorker* Worker = nullptr;
};

}  // namespace Interactables
}  // namespace Game
