/*
 * Turns a tap, a dropped worker or a fast action on a target into a task, or refuses it. A refusal
 * answers false and, for several of the causes, fires a signal that says why. The `TryPush...`
 * methods run their checks before they touch a list, so a refused target leaves the lists as they
 * were. An accepted task goes into one of `_tasks`, `_manyWorkerTasks` or `_fastTasks`, and then
 * `TaskCreatedSignal` is fired. Tasks in `_tasks` and `_fastTasks` are stored without a worker,
 * while those in `_manyWorkerTasks` go through `Assign` first. Several checks look ahead by
 * `_currentPredictionTime`, so workers and resources that are nearly ready already count.
 */
#include <algorithm>
#include <limits>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/resource_provider_building.h"
#include "map/buildings/worker_provider_building.h"
#include "map/cancel/cancel_command_factory.h"
#include "map/paths/i_path_graph.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_manager.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "map/workers/i_worker_manager.h"
#include "map/workers/worker_way_point.h"
#include "workers/worker.h"

namespace Game {

namespace {

// Null settings mean that nothing is given, so the result of `BalanceOf` can be passed in
// unchecked.
bool Gives(const BalanceSettings* settings, EResourceType type) {
    return settings != nullptr && std::ranges::any_of(settings->Give, [type](const ResourceStack& stack) {
               return stack.ResourceType == type;
           });
}

/// Takes what is on its way off the shortfall, entry by entry of the same kind.
void Subtract(ResourceStacks& missing, const ResourceStacks& coming) {
    // With 5 of a kind missing, a first 3 on its way leaves 2 and a second 3 brings it to -1,
    // which removes the entry. An empty `missing` therefore means that the whole price is covered.
    // Kinds that are not missing are skipped, and a surplus is not carried over to another entry.
    for (const ResourceStack& stack : coming) {
        const auto found = std::ranges::find_if(
            missing, [&](const ResourceStack& entry) { return entry.ResourceType == stack.ResourceType; });
        if (found == missing.end()) {
            continue;
        }
        found->ResourceCount -= stack.ResourceCount;
        if (found->ResourceCount <= 0) {
            missing.erase(found);
        }
    }
}

}  // namespace

TaskPtr TaskManager::MakeTask(ITaskTarget& target, ETaskPriority priority, bool ignoreCancel, ETaskType type) const {
    // The task gets the target's address and no ownership of it. Paying, queueing and signalling
    // are left to the caller.
    return std::make_shared<Task>(&target, target.GetRequireResourceStack(), Time::Real(), priority, ignoreCancel,
                                  type);
}

bool TaskManager::IsMulticlick(const ITaskTarget& target) const {
    return _mode == ETaskManagerMode::Multiclick && IsMulticlickAvailableForWorker(target.GetWorkerType());
}

// Other kinds of worker need enough candidates that are free or soon free, even in `Multiclick`
// mode.
bool TaskManager::IsMulticlickAvailableForWorker(EWorkerType type) const {
    return type == EWorkerType::Worker || type == EWorkerType::CookCastle || type == EWorkerType::Witch;
}

// Null both for a null target, since `dynamic_cast` passes null through, and for a target that
// provides no balance settings.
const BalanceSettings* TaskManager::BalanceOf(const ITaskTarget* target) {
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(target);
    return provider != nullptr ? provider->GetBalanceSettings() : nullptr;
}

// Tap tasks

bool TaskManager::TryPushTask(ITaskTarget& target, bool priority, bool ignoreCancel) {
    // A target with its own check replaces the whole standard one, including the duplicate,
    // worker, path and resource tests.
    const bool isCustomCheck = target.IsCheckCustomAbilityCreateTask();
    if (!(isCustomCheck ? target.CheckCustomAbilityCreateTask() : CheckAbilityCreateTask(target))) {
        return false;
    }
    const TaskPtr task =
        MakeTask(target, priority ? ETaskPriority::High : ETaskPriority::Low, ignoreCancel, ETaskType::Sync);
    if (IsMulticlick(target)) {
        Pay(*task);
        // No worker is chosen yet, so the cancel command is tied to the task alone.
        CreateCancelCommand(target, nullptr, task);
        if (!isCustomCheck) {
            _signalBus->Fire(TaskResourcesBorrowedSignal{task});
        }
    }
    // Each priority task goes to the very front, so the latest one leads: a low A followed by high
    // B and high C gives the order C, B, A.
    if (priority) {
        _tasks.insert(_tasks.begin(), task);
    } else {
        _tasks.push_back(task);
    }
    _signalBus->Fire(TaskCreatedSignal{task});
    return true;
}

// The first check that fails decides which signal goes out, so reordering them changes the reason
// that is reported. A duplicate, a target that is not an `IInteractableTarget` and one without
// light are refused without a signal from here.
bool TaskManager::CheckAbilityCreateTask(ITaskTarget& target) {
    if (!CheckTaskNotDuplicated(target)) {
        return false;
    }
    const auto* interactable = dynamic_cast<const IInteractableTarget*>(&target);
    if (interactable == nullptr || !interactable->IsLightAvailable()) {
        return false;
    }
    const bool givesDrink = CheckOnResourceType(target, EResourceType::EnergyDrink);
    std::vector<IWorker*> candidates =
        CheckFreeWorkerAvailable(target, _workerManager->GetAllWorkers(target.GetSubLevelType()));
    const int needed = target.GetWorkerCount();
    // The wider list replaces the free one and does not add to it, as it holds free workers too.
    // With 2 needed, 1 free and 3 of the kind on the sub-level, the candidates become all 3.
    if (IsMulticlick(target) && static_cast<int>(candidates.size()) < needed) {
        candidates = GetBusyWorkersAvailableWithoutPrediction(target);
    }
    if (givesDrink) {
        // This filter has to follow the widening above, or busy workers that already have a drink
        // would come back in.
        candidates = WithoutEnergyDrink(candidates);
        if (candidates.empty()) {
            // Every worker has had its drink; the object is let through for the hints to explain.
            return true;
        }
    }
    if (static_cast<int>(candidates.size()) < needed) {
        _signalBus->Fire(TaskCreationFailedNotEnoughFreeWorkersSignal{&target, target.GetWorkerType()});
        return false;
    }
    if (target.IsCheckPathToTarget() && !CheckPathToTarget(target, candidates)) {
        return false;
    }
    if (!CheckWorkerTypeAvailable(target)) {
        _signalBus->Fire(TaskCreationFailedNotEnoughWorkersSignal{&target, target.GetWorkerType()});
        return false;
    }
    if (!CheckRequireResourcesWithPrediction(target)) {
        return RefuseForResources(target);
    }
    return true;
}

// Two filters in a row: the candidates that can get to the target, then those of them that pass
// `CheckBlockedPathHome`. The crew size is compared with the result of the second, while the first
// only has to leave somebody.
bool TaskManager::CheckPathToTarget(const ITaskTarget& target, const std::vector<IWorker*>& candidates) {
    const std::vector<IWorker*> reachable = CheckPathAvailableWithPrediction(target, candidates);
    if (reachable.empty()) {
        const SceneObject* object = target.GetSceneObject();
        if (object == nullptr) {
            return false;
        }
        const EWorkerType type = target.GetWorkerType();
        // The worker is picked only to have a far end for the reported path; nothing is assigned
        // to it.
        IWorker* nearest = IsMulticlick(target) ? _workerManager->GetAnyNearestWorker(type, object->GetPosition())
                                                : _workerManager->GetNearestWorker(type, object->GetPosition());
        return ReportBlockedWayToWorker(target, nearest);
    }
    if (static_cast<int>(CheckBlockedPathHome(target, reachable).size()) < target.GetWorkerCount()) {
        return ReportBlockedWayHome(target);
    }
    return true;
}

// The result is false on every route, so callers can return it directly as their own refusal. The
// signal needs a way point at both ends and a path that is really `Blocked`; otherwise the refusal
// is silent.
bool TaskManager::ReportBlockedWayToWorker(const ITaskTarget& target, IWorker* worker) {
    if (worker == nullptr) {
        return false;
    }
    const int start = WayPointOf(target);
    const int end = WayPointOf(*worker);
    if (start < 0 || end < 0) {
        return false;
    }
    const PathPtr path = _pathGraph->SearchPath(start, end, false);
    if (path->PathStatus == Path::EPathStatus::Blocked) {
        _signalBus->Fire(TaskCreationFailedPathBlockedSignal{const_cast<ITaskTarget*>(&target), path});
    }
    return false;
}

// Also false on every route. Unlike the report for a worker, it fires without looking at the
// status of the path found.
bool TaskManager::ReportBlockedWayHome(const ITaskTarget& target) {
    const SceneObject* home = HomeOf(target, ESubLevelType::Main);
    if (home == nullptr) {
        return false;
    }
    const int start = WayPointOf(target);
    const int end = GetObjectWayPointIndex(*_pathGraph, home);
    if (start >= 0 && end >= 0) {
        _signalBus->Fire(TaskCreationFailedPathBlockedSignal{const_cast<ITaskTarget*>(&target),
                                                             _pathGraph->SearchPath(start, end, false)});
    }
    return false;
}

// Drops workers that have a drink as well as those whose unfinished task will give one, so a
// second tap doesn't count a worker already on its way to a drink. If A has a drink, B is fetching
// one and C has neither, only C is kept.
std::vector<IWorker*> TaskManager::WithoutEnergyDrink(const std::vector<IWorker*>& candidates) const {
    std::vector<IWorker*> kept;
    for (IWorker* worker : candidates) {
        const TaskPtr current = worker->GetCurrentTask();
        const bool isFetchingDrink = current && current->GetStatus() != ETaskStatus::Done &&
                                     Gives(BalanceOf(current->GetTarget()), EResourceType::EnergyDrink);
        if (!HasEnergyDrink(*worker) && !isFetchingDrink) {
            kept.push_back(worker);
        }
    }
    return kept;
}

bool TaskManager::RefuseForResources(ITaskTarget& target) {
    // The signal carries the full price of the target, not just the part that is missing.
    _signalBus->Fire(TaskCreationFailedNotEnoughResourcesSignal{&target, target.GetRequireResourceStack()});
    return false;
}

void TaskManager::CreateCancelCommand(const ITaskTarget& target, IWorker* worker, const TaskPtr& task) {
    _cancelCommandFactory->Create(target.GetCancelType(), worker, task);
}

// The checks

bool TaskManager::CheckTaskNotDuplicated(const ITaskTarget& target) const {
    // A queued task blocks its target until its status is `Finished`; other statuses, `Done`
    // included, still count as a duplicate. Parked tasks block whatever their status.
    // `_manyWorkerTasks` is not searched here, as `TryPushManyWorkerTask` looks up its own
    // existing task.
    const bool isQueued = std::ranges::any_of(_tasks, [&](const TaskPtr& task) {
        return task->GetMainTarget() == &target && task->GetStatus() != ETaskStatus::Finished;
    });
    const bool isParked =
        std::ranges::any_of(_waitingTasks, [&](const ParkedTask& pair) { return pair.second->GetTarget() == &target; });
    return !isQueued && !isParked;
}

bool TaskManager::CheckWorkerTypeAvailable(const ITaskTarget& target) const {
    return _workerManager->GetWorker(target.GetWorkerType()) != nullptr;
}

bool TaskManager::CheckRequireResources(const ITaskTarget& target) const {
    return _resourceManager->HasResources(target.GetRequireResourceStack());
}

bool TaskManager::CheckRequireResourcesWithPrediction(const ITaskTarget& target) const {
    // Starts from the shortfall and takes expected income off it. If 5 are needed and 2 are in
    // stock, 3 are missing; a task about to give 2 and a building about to give 1 bring that to
    // nothing, and the check passes.
    ResourceStacks missing = _resourceManager->GetNotEnoughResources(target.GetRequireResourceStack());
    for (const TaskPtr& task : _tasks) {
        // The count must be tested as well, because `IsFinishingSoon` is true for a task without
        // workers, which would make untouched tasks count as income.
        if (task->GetAssignedWorkersCount() > 0 && IsFinishingSoon(*task)) {
            if (const BalanceSettings* settings = BalanceOf(task->GetTarget())) {
                Subtract(missing, settings->Give);
            }
        }
    }
    for (const IResourceProviderBuilding* building : _buildingManager->GetResourceProvider()) {
        if (building->GetLastTime() < _currentPredictionTime) {
            Subtract(missing, building->GetGiveResources());
        }
    }
    return missing.empty();
}

bool TaskManager::IsFinishingSoon(const Task& task) const {
    // The slowest worker decides: with a window of 1, workers at 0.4 and 1.5 do not make the task
    // soon finished. The bound is strict here, while `CheckFreeWorkerAvailable` accepts a worker
    // at exactly 1.
    return std::ranges::all_of(task.GetAssignedWorkers(), [this](const IWorker* worker) {
        return worker->GetLastTimeCurrentTask() < _currentPredictionTime;
    });
}

bool TaskManager::CheckOnResourceType(const ITaskTarget& target, EResourceType type) const {
    return Gives(BalanceOf(&target), type);
}

// A busy worker counts once its remaining time fits the window. A parked one is left out even
// then, since a task is already waiting for it in `_waitingTasks`.
std::vector<IWorker*> TaskManager::CheckFreeWorkerAvailable(const ITaskTarget& target,
                                                            const std::vector<IWorker*>& workers) const {
    std::vector<IWorker*> available;
    for (IWorker* worker : workers) {
        const bool isSoonFree = !IsWorkerBusy(*worker) || worker->GetLastTimeCurrentTask() <= _currentPredictionTime;
        if (worker->GetWorkerType() == target.GetWorkerType() && isSoonFree && !IsParked(*worker) &&
            !worker->IsWorkerBlocked()) {
            available.push_back(worker);
        }
    }
    return available;
}

std::vector<IWorker*> TaskManager::CheckFreeWorkerAvailable(const ITaskTarget& target) const {
    std::vector<IWorker*> available;
    for (IWorker* worker : _workerManager->GetAllWorkers(ESubLevelType::Main)) {
        const bool isSoonFree = !IsWorkerBusy(*worker) || worker->GetLastTimeCurrentTask() <= _currentPredictionTime;
        if (worker->GetWorkerType() == target.GetWorkerType() && isSoonFree && !IsParked(*worker)) {
            available.push_back(worker);
        }
    }
    return available;
}

// Looks at this moment only: neither the prediction window nor parking is considered. It searches
// the main sub-level whatever sub-level the target is on.
std::vector<IWorker*> TaskManager::CheckFreeWorkerAvailableWithoutPrediction(const ITaskTarget& target) const {
    std::vector<IWorker*> free;
    for (IWorker* worker : _workerManager->GetAllWorkers(ESubLevelType::Main)) {
        if (worker->GetWorkerType() == target.GetWorkerType() && !IsWorkerBusy(*worker)) {
            free.push_back(worker);
        }
    }
    return free;
}

// Despite the name, free workers are returned as well; the kind of worker is the only filter on
// the target's sub-level.
std::vector<IWorker*> TaskManager::GetBusyWorkersAvailableWithoutPrediction(const ITaskTarget& target) const {
    std::vector<IWorker*> ofType;
    for (IWorker* worker : _workerManager->GetAllWorkers(target.GetSubLevelType())) {
        if (worker->GetWorkerType() == target.GetWorkerType()) {
            ofType.push_back(worker);
        }
    }
    return ofType;
}

// Many-worker tasks

bool TaskManager::TryPushManyWorkerTask(ITaskTarget& target) {
    const TaskPtr existing = GetManyWorkerTask(target);
    if (existing && existing->GetAssignedWorkersCount() >= target.GetWorkerCount()) {
        return false;
    }
    if (target.GetHandleType() != EHandleType::Tap) {
        return false;
    }
    const EWorkerType type = target.GetWorkerType();
    if (!CheckWorkerTypeAvailable(target)) {
        _signalBus->Fire(TaskCreationFailedNotEnoughWorkersSignal{&target, type});
        return false;
    }
    std::vector<IWorker*> candidates = CheckFreeWorkerAvailableWithoutPrediction(target);
    if (candidates.empty() && IsMulticlick(target)) {
        candidates = GetBusyWorkersAvailableWithoutPrediction(target);
    }
    if (candidates.empty()) {
        _signalBus->Fire(TaskCreationFailedNotEnoughFreeWorkersSignal{&target, type});
        return false;
    }
    const std::vector<IWorker*> reachable = CheckPathAvailableWithPrediction(target, candidates);
    if (reachable.empty()) {
        const SceneObject* object = target.GetSceneObject();
        // Both sides of the `&&` end in false, so this is a refusal either way; a target without a
        // scene object just gets no report.
        return object != nullptr &&
               ReportBlockedWayToWorker(target, _workerManager->GetNearestWorker(type, object->GetPosition()));
    }
    const std::vector<IWorker*> homeOk = CheckBlockedPathHome(target, reachable);
    if (homeOk.empty()) {
        return ReportBlockedWayHome(target);
    }
    TaskPtr task = existing;
    IWorker* worker = nullptr;
    // Joining skips the resource check and the created signal, because both belong to the task as
    // a whole and not to each worker.
    if (task) {
        worker = _workerManager->GetPriorityWorker(type, 0, *task->GetTarget(), homeOk);
        if (worker == nullptr) {
            return false;
        }
        task->AssignWorker(worker);
        worker->RunTask(task);
    } else {
        if (!CheckRequireResourcesWithPrediction(target)) {
            return RefuseForResources(target);
        }
        task = MakeTask(target, ETaskPriority::Low, false, ETaskType::Async);
        // The task is made before the worker is picked. If nobody is picked, it has not entered a
        // list yet, so marking it cancelled and announcing its removal is enough.
        worker = _workerManager->GetPriorityWorker(type, 0, *task->GetTarget(), homeOk);
        if (worker == nullptr) {
            task->SetStatus(ETaskStatus::Cancelled);
            _signalBus->Fire(TaskRemovedSignal{task});
            return false;
        }
        // The worker is assigned before the task is listed and announced, so listeners to the
        // created signal meet a task that has been through `Assign`.
        Assign(task, *worker);
        _manyWorkerTasks.push_back(task);
        _signalBus->Fire(TaskCreatedSignal{task});
    }
    // Runs for a joining worker too, so each worker added gets a cancel command of its own.
    CreateCancelCommand(target, worker, task);
    return true;
}

// Dragged-worker, re-drop and fast tasks

bool TaskManager::TryPushDropTask(ITaskTarget& target, IWorker& worker) {
    // All refusals come before the worker's present task is ended, so a drop that fails leaves the
    // worker at what it was doing.
    if (target.GetHandleType() != EHandleType::DragAndDrop) {
        return false;
    }
    if (const auto* interactable = dynamic_cast<const IInteractableTarget*>(&target);
        interactable != nullptr && !interactable->IsInteractable()) {
        return false;
    }
    if (const auto* holder = dynamic_cast<const IWorkerHandlerProvider*>(&target);
        holder != nullptr && holder->GetCurrentWorkerCount() == target.GetWorkerCount()) {
        return false;
    }
    if (target.GetWorkerType() != worker.GetWorkerType()) {
        return false;
    }
    IWorkerProviderBuilding* building =
        _buildingManager->GetBuildingForWorkerType(worker.GetWorkerType(), ESubLevelType::Main);
    // The way is checked from where the worker is taken to be: the target of its current task when
    // it is busy, its home building otherwise. The cast gives null for a missing building, which
    // then counts as having no way.
    const ITaskTarget* origin = dynamic_cast<const ITaskTarget*>(building);
    const TaskPtr current = worker.GetCurrentTask();
    if (IsWorkerBusy(worker) && current) {
        origin = current->GetTarget();
    }
    if (origin == nullptr || !CheckPathAvailableFromBuild(target, *origin)) {
        const int start = WayPointOf(target);
        const int end = origin != nullptr ? WayPointOf(*origin) : -1;
        if (building != nullptr && start >= 0 && end >= 0) {
            _signalBus->Fire(TaskCreationFailedPathBlockedSignal{&target, _pathGraph->SearchPath(start, end, false)});
        }
        return false;
    }
    // The old task is marked `Done` before the worker drops it. `current` shares ownership, so the
    // task stays alive through both steps.
    if (IsWorkerBusy(worker)) {
        if (current) {
            SetTaskStatus(*current, ETaskStatus::Done);
        }
        worker.CancelTask();
    }
    const TaskPtr task = MakeTask(target, ETaskPriority::Low, false, ETaskType::Sync);
    Assign(task, worker);
    _manyWorkerTasks.push_back(task);
    _signalBus->Fire(TaskCreatedSignal{task});
    CreateCancelCommand(target, &worker, task);
    return true;
}

// Chooses the worker and leaves the remaining checks to `TryPushDropTask`. Only the chosen worker
// is tried: if its drop is refused, no other candidate follows.
bool TaskManager::TryPushRedropTask(ITaskTarget& target) {
    std::vector<IWorker*> candidates =
        CheckFreeWorkerAvailable(target, _workerManager->GetAllWorkers(ESubLevelType::Main));
    if (candidates.empty()) {
        for (IWorker* worker : _workerManager->GetAllWorkers(ESubLevelType::Main)) {
            const TaskPtr current = worker->GetCurrentTask();
            // When nobody is free or soon free, a worker may be pulled off another job, but not
            // one whose current task is already for this target.
            if (worker->GetWorkerType() == target.GetWorkerType() && current && current->GetTarget() != &target) {
                candidates.push_back(worker);
            }
        }
    }
    const SceneObject* object = target.GetSceneObject();
    if (candidates.empty() || object == nullptr) {
        return false;
    }
    // Ways that differ by less than one unit count as equal, and the earlier candidate keeps its place.
    const auto lengthTo = [&](const IWorker* worker) {
        const SceneObject* at = worker->GetSceneObject();
        return at != nullptr ? _pathGraph->SearchPath(object->GetPosition(), at->GetPosition(), false)->Length()
                             : std::numeric_limits<float>::max();
    };
    IWorker* nearest = candidates.front();
    float nearestLength = lengthTo(nearest);
    for (IWorker* worker : candidates) {
        const float length = lengthTo(worker);
        // If the nearest so far is at 10, a way of 9.2 does not replace it, but one of 8.9 does,
        // and later ones are measured against 8.9. A worker without a scene object has the largest
        // float as its length, so it loses to a worker with an ordinary way.
        if (length - nearestLength <= -1) {
            nearest = worker;
            nearestLength = length;
        }
    }
    return TryPushDropTask(target, *nearest);
}

bool TaskManager::TryPushFastTask(ITaskTarget& target) {
    if (!CheckTaskNotDuplicated(target)) {
        return false;
    }
    // Only resources already in stock count here, without the prediction used for taps. Workers
    // and paths are not checked, and the task is not paid for at this point.
    if (!CheckRequireResources(target)) {
        return RefuseForResources(target);
    }
    const TaskPtr task = MakeTask(target, ETaskPriority::Low, false, ETaskType::Sync);
    _fastTasks.push_back(task);
    _signalBus->Fire(TaskCreatedSignal{task});
    return true;
}

}  // namespace Game
