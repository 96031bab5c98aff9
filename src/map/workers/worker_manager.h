#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/workers/i_worker_manager.h"

namespace Game {

class IPathGraph;
struct BalanceSettings;
struct Path;

/// The level's register of workers, and the place where the task queue chooses which of them does a task.
///
///     IWorker* worker = _workerManager->GetPriorityWorker(type, window, target, candidates);
class WorkerManager final : public Service, public IWorkerManager, public IDisposable {
public:
    void RegisterWorker(IWorker& worker) override;
    void TryUnregisterWorker(IWorker& worker) override;
    void RemoveWorker(IWorker& worker) override;
    bool IsWorkerRegister(const IWorker& worker) const override;
    WorkerFacade* CreateWorker(const Engine::Template& workerTemplate, int workerIndex) override;

    bool HasWorker(EWorkerType type) const override;
    IWorker* GetWorker(EWorkerType type) const override;
    IWorker* GetWorker(EWorkerType type, EWorkerState state) const override;
    IWorker* GetFreeWorker(EWorkerType type) const override;
    int GetWorkerCount(EWorkerType type) const override;
    std::vector<IWorker*> GetAllWorkers(ESubLevelType subLevel) const override;
    std::vector<IWorker*> GetAllWorkersOnAllSubLevel() const override { return _workers; }
    bool HasWorkers(EWorkerType type, int count) const override;
    bool HasWorkers(EWorkerType type, EWorkerState state, int count) const override;
    bool HasFreeWorkers(EWorkerType type, int count) const override;
    bool HasWorkers(EWorkerType type, int count, float lastTime) const override;

    /// The way's length from the worker to the point counts, whatever the way's status.
    IWorker* GetAnyNearestWorker(EWorkerType type, Engine::Vector3 position) const override;
    IWorker* GetNearestWorker(EWorkerType type, Engine::Vector3 position) const override;
    IWorker* GetNearestWorkerWithoutSpeedBoost(EWorkerType type, Engine::Vector3 position) const override;
    /// A paid task's way is measured from the worker's home, where it fetches the cost; a free one's from the object.
    /// A worker whose own task is the only obstacle on the way counts with the time it needs to clear it.
    IWorker* GetPriorityWorker(EWorkerType type, float lastTime, const ITaskTarget& target,
                               const std::vector<IWorker*>& workers) const override;
    /// Of all registered workers of the type with an open way to the point, the one there soonest.
    IWorker* GetPriorityWorker(EWorkerType type, float lastTime, Engine::Vector3 position) const;

    void Dispose() override;

private:
    template <class Predicate>
    int Count(EWorkerType type, Predicate predicate) const;
    template <class Predicate>
    IWorker* First(EWorkerType type, Predicate predicate) const;
    template <class Predicate>
    IWorker* Nearest(EWorkerType type, Engine::Vector3 position, Predicate predicate) const;
    /// How soon the worker can start on the object; none when it cannot.
    std::optional<float> PriorityCost(IWorker& worker, EWorkerType type, float lastTime, const ITaskTarget& target,
                                      const BalanceSettings& settings, bool isDrinkShared) const;
    /// A worker whose own task is the one obstacle on the way counts with the time it needs to clear it.
    static std::optional<float> ClearingCost(const IWorker& worker, float lastTime, const ITaskTarget& target,
                                             const Path& path);
    /// The cost added by the work left to a busy worker; none when that work ends after `lastTime`.
    static std::optional<float> RemainingCost(const IWorker& worker, float lastTime);

    std::vector<IWorker*> _workers;

    Inject<IPathGraph> _pathGraph;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
