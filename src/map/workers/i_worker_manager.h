#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "level/vocabulary/level_enums.h"

namespace Engine {
class Template;
}

namespace Game {

class ITaskTarget;
class IWorker;
class WorkerFacade;

/// The level's registry of workers, in registration order. Task dispatch sees only registered workers. A worker is
/// free when it is `InBuilding` or `Free`. Of equal candidates every choice keeps the first one registered; a worker
/// whose way is endless is never chosen.
class IWorkerManager {
public:
    virtual ~IWorkerManager() = default;

    // The registry.
    /// Fires `WorkerCreatedSignal` the first time; a second registration changes nothing.
    virtual void RegisterWorker(IWorker& worker) = 0;
    virtual void TryUnregisterWorker(IWorker& worker) = 0;
    /// As `TryUnregisterWorker`; nothing when it is not registered.
    virtual void RemoveWorker(IWorker& worker) = 0;
    virtual bool IsWorkerRegister(const IWorker& worker) const = 0;
    /// Makes a worker from a template, with its number among its kind; it is not registered by this.
    virtual WorkerFacade* CreateWorker(const Engine::Template& workerTemplate, int workerIndex) = 0;

    // Counting and finding. Null when none.
    virtual bool HasWorker(EWorkerType type) const = 0;
    virtual IWorker* GetWorker(EWorkerType type) const = 0;
    virtual IWorker* GetWorker(EWorkerType type, EWorkerState state) const = 0;
    /// The first that is not `Busy`; a `Waiting` one qualifies.
    virtual IWorker* GetFreeWorker(EWorkerType type) const = 0;
    virtual int GetWorkerCount(EWorkerType type) const = 0;
    virtual std::vector<IWorker*> GetAllWorkers(ESubLevelType subLevel) const = 0;
    virtual std::vector<IWorker*> GetAllWorkersOnAllSubLevel() const = 0;
    virtual bool HasWorkers(EWorkerType type, int count) const = 0;
    virtual bool HasWorkers(EWorkerType type, EWorkerState state, int count) const = 0;
    virtual bool HasFreeWorkers(EWorkerType type, int count) const = 0;
    /// At least `count` of the kind that are not `Busy`, or whose work ends within `lastTime` seconds.
    virtual bool HasWorkers(EWorkerType type, int count, float lastTime) const = 0;

    // Choosing, by the length of the way-point path from the worker.
    virtual IWorker* GetAnyNearestWorker(EWorkerType type, Engine::Vector3 position) const = 0;
    virtual IWorker* GetNearestWorker(EWorkerType type, Engine::Vector3 position) const = 0;
    /// Skips workers that carry the energy drink's speed-up.
    virtual IWorker* GetNearestWorkerWithoutSpeedBoost(EWorkerType type, Engine::Vector3 position) const = 0;
    /// Of the given workers, the one that can start on the object soonest: path length over speed, plus the work
    /// left to a busy worker, which qualifies only when that work ends within `lastTime`.
    virtual IWorker* GetPriorityWorker(EWorkerType type, float lastTime, const ITaskTarget& target,
                                       const std::vector<IWorker*>& workers) const = 0;
};

}  // namespace Game
