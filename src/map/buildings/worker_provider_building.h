#pragma once

#include "level/vocabulary/level_enums.h"
#include "map/buildings/building.h"
#include "map/buildings/worker_position_provider.h"
#include "map/buildings/worker_skin_type.h"

namespace Game {

class IWorker;

/// A home of workers: worker homes, the geyser, staircases. Free workers walk home and go inside; the task queue
/// measures ways from the home of a task's kind of worker.
class IWorkerProviderBuilding : public virtual IBuilding, public IWorkerPositionProvider {
public:
    /// The building houses workers now.
    virtual bool IsProvideWorkers() const = 0;
    virtual EWorkerType GetProvidedWorkerType() const = 0;
    /// The worker goes inside; the home dresses it and tells it `IWorker::WorkerEnter`.
    virtual void WorkerEnter(IWorker& worker) = 0;
    /// The worker has left; called by the worker itself.
    virtual void WorkerExit(IWorker& worker) = 0;
    /// The workers it has made.
    virtual int WorkerCount() const = 0;
    virtual int WorkerInBuildingCount() const = 0;
    /// The look that its workers wear now: super while a super-worker booster or bonus acts on it.
    virtual WorkerSkinType GetWorkerSkinType() const = 0;
};

}  // namespace Game
