#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "level/vocabulary/resource_stack.h"
#include "map/tasks/task_enums.h"

namespace Game {

class ITaskTarget;
class IWorker;

/// One piece of work that the player ordered on one level object: some workers of one kind are to go there and do what
/// its current state asks. Only the task queue makes tasks; workers, level objects, the interface and the goals hold
/// them as long as they need, so a task is shared and never reused. Its target may be destroyed while the workers
/// still carry the result home; the target's answers stay valid, only its scene object is gone.
class Task : public std::enable_shared_from_this<Task> {
public:
    /// A running time that has not started yet.
    static constexpr double NotRunning = std::numeric_limits<double>::max();

    /// `createTime` is real seconds since start-up, kept whole: a float of a long run is off by more than a frame. The
    /// borrowed resources are what the task holds against the stock.
    Task(ITaskTarget* target, ResourceStacks borrowedResources, double createTime, ETaskPriority priority,
         bool ignoreCancel, ETaskType type);

    // Workers. The first one assigned is the primary worker, which leads the work.
    void AssignWorker(IWorker* worker);
    /// False when the worker was not assigned.
    bool TryDeleteAssignedWorker(IWorker* worker);
    const std::vector<IWorker*>& GetAssignedWorkers() const { return _assignedWorkers; }
    int GetAssignedWorkersCount() const { return static_cast<int>(_assignedWorkers.size()); }
    bool IsFirstWorkerAssigned(const IWorker* worker) const;
    /// Every assigned worker has reported ready at the object; true for a task without workers.
    bool IsAllWorkersReady() const { return _readyWorkers.size() == _assignedWorkers.size(); }
    void SetWorkerReady(IWorker* worker) { _readyWorkers.push_back(worker); }
    void ClearAssignedWorkers();
    /// The interaction speed of the task: the fastest assigned worker's factor, 1 without workers.
    float GetTotalMultiplier() const;

    // Targets. The effective target is the custom one while a pipeline has sent the workers elsewhere.
    ITaskTarget* GetTarget() const { return _customTarget != nullptr ? _customTarget : _target; }
    ITaskTarget* GetMainTarget() const { return _target; }
    void SetCustomTarget(ITaskTarget* target) { _customTarget = target; }
    void RemoveCustomTarget() { _customTarget = nullptr; }

    // Status. Others change it through the task queue, which announces every change; this write is silent.
    ETaskStatus GetStatus() const { return _status; }
    /// Becoming `Running` stamps the running time, again at every such write.
    void SetStatus(ETaskStatus status);
    double GetCreateTime() const { return _createTime; }
    /// More than that many real seconds have passed since it was made. A tap exactly that long after is not.
    bool IsOlderThan(double seconds) const;
    /// Real seconds since start-up when the task last became `Running`; `NotRunning` before.
    double GetRunningTime() const { return _runningTime; }

    // Order and options.
    ETaskPriority GetPriority() const { return _priority; }
    void SetPriority(ETaskPriority priority) { _priority = priority; }
    ETaskType GetTaskType() const { return _type; }
    bool IsIgnoreCancel() const { return _ignoreCancel; }
    void SetIgnoreCancel(bool ignoreCancel) { _ignoreCancel = ignoreCancel; }
    /// Negative when this task comes first: tasks under way before waiting ones, then high before low, then older.
    int CompareTo(const Task* other) const;

    // Cost. A task pays either when it is made or when its first worker comes, by the queue's mode; a cancel refunds
    // only what was paid.
    const ResourceStacks& GetBorrowedResources() const { return _borrowedResources; }
    bool IsCostPaid() const { return _costPaid; }
    void SetCostPaid(bool paid) { _costPaid = paid; }

private:
    std::vector<IWorker*> _assignedWorkers;
    ResourceStacks _borrowedResources;
    double _createTime = 0;
    double _runningTime = NotRunning;
    std::vector<IWorker*> _readyWorkers;
    ITaskTarget* _target = nullptr;
    ITaskTarget* _customTarget = nullptr;
    ETaskStatus _status = ETaskStatus::Pending;
    ETaskPriority _priority = ETaskPriority::Low;
    ETaskType _type = ETaskType::Sync;
    bool _ignoreCancel = false;
    bool _costPaid = false;
};

using TaskPtr = std::shared_ptr<Task>;

}  // namespace Game
