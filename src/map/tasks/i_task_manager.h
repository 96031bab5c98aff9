#pragma once

#include <memory>
#include <vector>

#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/resource_type.h"
#include "map/tasks/task_enums.h"

namespace Game {

class ITaskTarget;
class IWorker;
class Task;
class WayPoint;

/// The level's task queue as the rest of the level uses it: taps push tasks, workers and level objects move their
/// status, outline and availability handlers ask the same checks that creation makes. It acts only in `Gameplay`.
/// Workers given and returned are the registry's; arrays keep the order of the workers passed in.
class ITaskManager {
public:
    virtual ~ITaskManager() = default;

    // Making tasks. Each refusal for a reason the player can mend fires its own creation-failure signal.
    /// `priority` true makes a `High` task. False when the task was refused.
    virtual bool TryPushTask(ITaskTarget& target, bool priority, bool ignoreCancel) = 0;
    /// Sends one more worker to the object's many-worker task, making the task when there is none.
    virtual bool TryPushManyWorkerTask(ITaskTarget& target) = 0;
    /// Gives a dragged worker a new task on the object it was dropped on.
    virtual bool TryPushDropTask(ITaskTarget& target, IWorker& worker) = 0;
    /// Finds a worker for a droppable object that was tapped, then as `TryPushDropTask`.
    virtual bool TryPushRedropTask(ITaskTarget& target) = 0;
    /// A tap on a worker: a task that needs no walk.
    virtual bool TryPushFastTask(ITaskTarget& target) = 0;

    // Changing tasks.
    /// Cancels the object's task and refunds what it paid. `checkTime` is kept for callers and has no effect.
    virtual bool TryCancelTask(ITaskTarget& target, bool checkTime) = 0;
    /// Writes the status and fires `TaskStatusChangedSignal`; `Running` stamps the running time.
    virtual void SetTaskStatus(Task& task, ETaskStatus status) = 0;
    /// `High` also moves the task to the head of the queue.
    virtual void SetTaskPriority(Task& task, ETaskPriority priority) = 0;

    // Finding tasks.
    /// The queued task whose main target is the object; null when none.
    virtual std::shared_ptr<Task> GetTaskForTarget(const ITaskTarget& target) const = 0;
    /// The queued task that has the worker among its assigned ones; null when none.
    virtual std::shared_ptr<Task> GetTaskForWorker(const IWorker& worker) const = 0;
    /// The first many-worker task whose effective target is the object and that is neither cancelled nor done; null
    /// when none.
    virtual std::shared_ptr<Task> GetManyWorkerTask(const ITaskTarget& target) const = 0;
    /// A new list: the ordinary queue, then the many-worker tasks.
    virtual std::vector<std::shared_ptr<Task>> GetCurrentTasks() const = 0;
    /// Some task will still change the level.
    virtual bool IsHaveAnyRunningTasks() const = 0;
    virtual ETaskManagerMode GetMode() const = 0;

    // Checks, as creation makes them.
    /// All checks pass; fires the failure signal of the first one that does not.
    virtual bool CheckAbilityCreateTask(ITaskTarget& target) = 0;
    virtual bool IsMulticlickAvailableForWorker(EWorkerType type) const = 0;
    /// False when the queue already holds an unfinished task for the object.
    virtual bool CheckTaskNotDuplicated(const ITaskTarget& target) const = 0;
    virtual bool CheckWorkerTypeAvailable(const ITaskTarget& target) const = 0;
    virtual bool CheckRequireResources(const ITaskTarget& target) const = 0;
    /// The stock, with what tasks under way will deliver, covers the cost.
    virtual bool CheckRequireResourcesWithPrediction(const ITaskTarget& target) const = 0;
    /// The object's current balance gives that resource.
    virtual bool CheckOnResourceType(const ITaskTarget& target, EResourceType type) const = 0;
    /// Those of the workers that could take the task now or within the prediction window.
    virtual std::vector<IWorker*> CheckFreeWorkerAvailable(const ITaskTarget& target,
                                                           const std::vector<IWorker*>& workers) const = 0;
    /// The free workers of the object's kind on the main sub-level.
    virtual std::vector<IWorker*> CheckFreeWorkerAvailableWithoutPrediction(const ITaskTarget& target) const = 0;
    /// Every worker of the object's kind on its sub-level, whatever it does.
    virtual std::vector<IWorker*> GetBusyWorkersAvailableWithoutPrediction(const ITaskTarget& target) const = 0;
    /// Those of the workers whose way to the object is open, or will open within the prediction window.
    virtual std::vector<IWorker*> CheckPathAvailableWithPrediction(const ITaskTarget& target,
                                                                   const std::vector<IWorker*>& workers) const = 0;
    /// For an object with several way points, those of the workers that reach every one of them.
    virtual std::vector<IWorker*> CheckBlockedPathHome(const ITaskTarget& target,
                                                       const std::vector<IWorker*>& workers) const = 0;

    // Way queries. Each is false when either end is off the way-point graph.
    /// An open way between the object and the worker.
    virtual bool CheckPathAvailable(const ITaskTarget& target, const IWorker* worker) const = 0;
    /// An open way between the object and the home of its kind of worker on the main sub-level.
    virtual bool CheckWorkerPathHomeAvailable(const ITaskTarget& target) const = 0;
    /// As `CheckWorkerPathHomeAvailable`, with the home on the object's own sub-level.
    virtual bool CheckWorkerPathAvailable(const ITaskTarget& target) const = 0;
    /// An open way between the way point and the home of the object's kind of worker on the main sub-level.
    virtual bool CheckPathAvailable(const ITaskTarget& target, const WayPoint& point) const = 0;
    /// The way between the two objects is open, or blocked by an object whose task will clear it soon.
    virtual bool CheckPathAvailableFromBuild(const ITaskTarget& target, const ITaskTarget& home) const = 0;
};

}  // namespace Game
