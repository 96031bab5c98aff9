#pragma once

#include <utility>

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_cancel_control.h"
#include "map/tasks/task_prediction_provider.h"

namespace Game {

class CancelCommandFactory;
class GameManager;
class IBuildingManager;
class IPathBlockedProvider;
class IPathGraph;
class IResourceManager;
class IWorkerManager;
struct BalanceSettings;
struct Path;
struct PathChangedSignal;

/// The level's task queue: taps become tasks, and each tick in play hands them to the worker that can start soonest.
/// In `Multiclick` mode taps queue ahead of busy workers, and tasks of the multiclick kinds of worker pay when they are
/// made; in `Normal` mode a task pays when its first worker comes. A task pays at most once, and a cancel gives back
/// only what it paid.
///
///     if (!_taskManager->TryPushTask(target, input.IsPriority, false)) { ... }
class TaskManager final : public Service,
                          public ITaskManager,
                          public ITaskPredictionProvider,
                          public ITaskCancelControl,
                          public IInitializable,
                          public ITickable,
                          public IDisposable {
public:
    // Making tasks.
    bool TryPushTask(ITaskTarget& target, bool priority, bool ignoreCancel) override;
    bool TryPushManyWorkerTask(ITaskTarget& target) override;
    bool TryPushDropTask(ITaskTarget& target, IWorker& worker) override;
    bool TryPushRedropTask(ITaskTarget& target) override;
    bool TryPushFastTask(ITaskTarget& target) override;

    // Changing tasks.
    bool TryCancelTask(ITaskTarget& target, bool checkTime) override;
    void SetTaskStatus(Task& task, ETaskStatus status) override;
    void SetTaskPriority(Task& task, ETaskPriority priority) override;
    /// The first-worker step of every assignment: in `Normal` mode an unpaid task pays now.
    void FirstWorkerAssigned(Task& task);

    // Finding tasks.
    /// Of the tasks for the object, one that is still to be worked is preferred to one that is over.
    TaskPtr GetTaskForTarget(const ITaskTarget& target) const override;
    TaskPtr GetTaskForWorker(const IWorker& worker) const override;
    TaskPtr GetManyWorkerTask(const ITaskTarget& target) const override;
    std::vector<TaskPtr> GetCurrentTasks() const override;
    bool IsHaveAnyRunningTasks() const override;
    ETaskManagerMode GetMode() const override { return _mode; }

    // Checks.
    bool CheckAbilityCreateTask(ITaskTarget& target) override;
    bool IsMulticlickAvailableForWorker(EWorkerType type) const override;
    bool CheckTaskNotDuplicated(const ITaskTarget& target) const override;
    bool CheckWorkerTypeAvailable(const ITaskTarget& target) const override;
    bool CheckRequireResources(const ITaskTarget& target) const override;
    bool CheckRequireResourcesWithPrediction(const ITaskTarget& target) const override;
    bool CheckOnResourceType(const ITaskTarget& target, EResourceType type) const override;
    std::vector<IWorker*> CheckFreeWorkerAvailable(const ITaskTarget& target,
                                                   const std::vector<IWorker*>& workers) const override;
    /// The same over the main sub-level's workers, blocked ones included.
    std::vector<IWorker*> CheckFreeWorkerAvailable(const ITaskTarget& target) const;
    std::vector<IWorker*> CheckFreeWorkerAvailableWithoutPrediction(const ITaskTarget& target) const override;
    std::vector<IWorker*> GetBusyWorkersAvailableWithoutPrediction(const ITaskTarget& target) const override;
    std::vector<IWorker*> CheckPathAvailableWithPrediction(const ITaskTarget& target,
                                                           const std::vector<IWorker*>& workers) const override;
    std::vector<IWorker*> CheckBlockedPathHome(const ITaskTarget& target,
                                               const std::vector<IWorker*>& workers) const override;

    // Way queries.
    bool CheckPathAvailable(const ITaskTarget& target, const IWorker* worker) const override;
    /// As `CheckWorkerPathHomeAvailable`.
    bool CheckPathAvailable(const ITaskTarget& target) const;
    bool CheckWorkerPathHomeAvailable(const ITaskTarget& target) const override;
    bool CheckWorkerPathAvailable(const ITaskTarget& target) const override;
    bool CheckPathAvailable(const ITaskTarget& target, const WayPoint& point) const override;
    /// Those of the workers with an open way to the object, in order.
    std::vector<IWorker*> CheckPathAvailable(const ITaskTarget& target, const std::vector<IWorker*>& workers) const;
    bool CheckPathAvailableFromBuild(const ITaskTarget& target, const ITaskTarget& home) const override;

    // Modes.
    void EnablePrediction() override;
    void DisablePrediction() override;
    void ToggleCancel(bool allowCancel) override { _allowCancel = allowCancel; }

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    using ParkedTask = std::pair<IWorker*, TaskPtr>;

    // Dispatch, one phase a list.
    void DispatchQueue();
    /// Hands a task that is short of its crew a worker; false when the task was parked, which ends the phase. A crew
    /// still short afterwards is added to `shortCrews`, the crews short so far in this pass.
    bool DispatchShortTask(const TaskPtr& task, std::vector<const ITaskTarget*>& shortCrews);
    /// A crew waits while one queued before it, of the same kind of worker on the same floor, is still short.
    static bool IsWaitingForEarlierCrew(const ITaskTarget& target, const std::vector<const ITaskTarget*>& shortCrews);
    /// Hands the queued task a worker; false when the task was parked, which ends the phase.
    bool DispatchQueuedTask(const TaskPtr& task);
    void DispatchParkedTasks();
    void StartFastTask();
    void RemoveManyWorkerTask();
    void Assign(const TaskPtr& task, IWorker& worker);
    void Park(const TaskPtr& task, IWorker& worker);
    bool IsParked(const IWorker& worker) const;

    // Cancelling.
    void CancelQueueWithoutWay();
    void Refund(Task& task);
    /// Takes the task from each of its workers.
    void CancelWorkers(Task& task);
    void OnPathChanged(const PathChangedSignal& signal);

    // Creation.
    TaskPtr MakeTask(ITaskTarget& target, ETaskPriority priority, bool ignoreCancel, ETaskType type) const;
    /// The multiclick case: the queue's mode and the target's kind of worker let taps queue ahead and pay at once.
    bool IsMulticlick(const ITaskTarget& target) const;
    void Pay(Task& task);
    bool CheckPathToTarget(const ITaskTarget& target, const std::vector<IWorker*>& candidates);
    bool ReportBlockedWayToWorker(const ITaskTarget& target, IWorker* worker);
    bool ReportBlockedWayHome(const ITaskTarget& target);
    std::vector<IWorker*> WithoutEnergyDrink(const std::vector<IWorker*>& candidates) const;
    /// Fires the refusal and answers false.
    bool RefuseForResources(ITaskTarget& target);
    void CreateCancelCommand(const ITaskTarget& target, IWorker* worker, const TaskPtr& task);

    // Ways.
    int WayPointOf(const ITaskTarget& target) const;
    int WayPointOf(const IWorker& worker) const;
    /// The home of the object's kind of worker on that sub-level; null when none.
    Engine::SceneObject* HomeOf(const ITaskTarget& target, ESubLevelType subLevel) const;
    bool IsWayOk(int start, int end) const;
    /// What stands on the way points of a path between its two ends, in order.
    static std::vector<Engine::SceneObject*> InnerObstacles(const Path& path);
    static IPathBlockedProvider* BlockerOf(const Engine::SceneObject* object);
    /// The obstacle that holds a blocked path, when nothing stands after it; null otherwise.
    static IPathBlockedProvider* FindBlocker(const Path& path);
    /// The first obstacle on a blocked path that could give the way free.
    static IPathBlockedProvider* FindFirstBlocker(const Path& path);
    /// The queued task that clears the blocker, when it does so within the prediction window.
    bool IsClearedSoon(const IPathBlockedProvider& blocker, bool isAnyUnfinishedTask) const;
    bool IsFinishingSoon(const Task& task) const;
    static const BalanceSettings* BalanceOf(const ITaskTarget* target);

    float _predictionTimeForNewTask = 1;
    std::vector<TaskPtr> _fastTasks;
    std::vector<TaskPtr> _manyWorkerTasks;
    std::vector<TaskPtr> _tasks;
    std::vector<ParkedTask> _waitingTasks;
    bool _allowCancel = true;
    float _currentPredictionTime = 1;
    ETaskManagerMode _mode = ETaskManagerMode::Multiclick;

    Inject<IBuildingManager> _buildingManager;
    Inject<CancelCommandFactory> _cancelCommandFactory;
    Inject<GameManager> _gameManager;
    Inject<IPathGraph> _pathGraph;
    Inject<float> _configuredPredictionTime;
    Inject<IResourceManager> _resourceManager;
    Inject<SignalBus> _signalBus;
    Inject<IWorkerManager> _workerManager;

    void Construct() override;
};

}  // namespace Game
