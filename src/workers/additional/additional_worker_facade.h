#pragma once

#include "workers/worker_facade.h"

namespace Game {

/// A worker that goes right into its home instead of standing beside it: inside, it can be neither seen nor picked.
class AdditionalWorkerFacade final : public WorkerFacade {
public:
    /// Leaving shows it again; its collider waits for its walk out to switch it on.
    void WorkerEnter(IWorkerProviderBuilding& building) override;
};

}  // namespace Game
