/*
 * Moves the level's tasks forward, a small step on each tick. Tasks sit in an ordinary queue, in a
 * parked list that ties a task to the worker it waits for, in a fast list, or in a many-worker
 * list. The queue hands workers out; a task whose chosen worker cannot start yet may be parked,
 * and it rejoins the end of the queue once that worker is assigned. Cancelling writes a status,
 * and a later pass over the list removes the task and announces it. The paid flag ties payment and
 * refund together.
 */
#include "map/tasks/task_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "fx/tasks/cancel_task_signal.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/progress_provider.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "interactables/framework/state.h"
#include "level/states/game_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "map/workers/i_worker_manager.h"
#include "map/workers/worker_way_point.h"
#include "workers/worker.h"

namespace Game {

namespace {

/// Still to be worked: no worker has begun the interaction.
bool IsAwaitingWork(ETaskStatus status) {
    return status == ETaskStatus::Pending || status == ETaskStatus::Preparing || status == ETaskStatus::WaitingOthers;
}

bool IsOver(ETaskStatus status) {
    return status == ETaskStatus::Finished || status == ETaskStatus::Done || status == ETaskStatus::Cancelled;
}

bool IsRemovable(ETaskStatus status) {
    // `Finished` is left out on purpose: such a task is over for new orders but stays listed while
    // its workers may still carry the result home.
    return status == ETaskStatus::Cancelled || status == ETaskStatus::Done;
}

}  // namespace

void TaskManager::Construct() {
    // The configured time is kept apart from the current one, so that `EnablePrediction` can
    // restore it after `DisablePrediction` has set the current one to 0.
    _predictionTimeForNewTask = *_configuredPredictionTime;
    _currentPredictionTime = _predictionTimeForNewTask;
}

void TaskManager::Initialize() {
    _signalBus->Subscribe(this, &TaskManager::OnPathChanged);
}

void TaskManager::Dispose() {
    _signalBus->Unsubscribe(this, &TaskManager::OnPathChanged);
}

void TaskManager::EnablePrediction() {
    _currentPredictionTime = _predictionTimeForNewTask;
    _mode = ETaskManagerMode::Multiclick;
}

void TaskManager::DisablePrediction() {
    _currentPredictionTime = 0;
    _mode = ETaskManagerMode::Normal;
}

// Dispatch

void TaskManager::Tick() {
    // The queue goes on while a window pauses the game: only play itself matters.
    if (_gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    // The queue goes before the parked list: a task parked in this tick can already be tried again
    // below, while one that returns to the queue waits for the next tick.
    DispatchQueue();
    DispatchParkedTasks();
    StartFastTask();
    RemoveManyWorkerTask();
}

void TaskManager::DispatchQueue() {
    std::vector<const ITaskTarget*> shortCrews;
    for (size_t index = 0; index < _tasks.size(); ++index) {
        // A copy of the pointer, not a reference into the list: parking and the erase below both
        // shorten the list while the task is still in use.
        const TaskPtr task = _tasks[index];
        // False follows an attempt to park, which may have taken the task out of the list, so the
        // walk by index ends for this tick.
        if (IsAwaitingWork(task->GetStatus()) && !DispatchShortTask(task, shortCrews)) {
            return;
        }
        if (IsRemovable(task->GetStatus())) {
            // Erased before the signal, so that a listener that looks at the queue no longer finds
            // the task. One removal ends the walk; further ones wait for later ticks.
            _tasks.erase(_tasks.begin() + static_cast<std::ptrdiff_t>(index));
            _signalBus->Fire(TaskRemovedSignal{task});
            return;
        }
    }
}

bool TaskManager::DispatchShortTask(const TaskPtr& task, std::vector<const ITaskTarget*>& shortCrews) {
    // A crew's size is counted only for a task that waits for one: a stair counts the workers of its floor.
    const ITaskTarget& target = *task->GetTarget();
    const int crew = target.GetWorkerCount();
    // A full crew needs nothing more. One visit adds at most one worker, so a crew of two fills
    // over two visits.
    if (task->GetAssignedWorkersCount() >= crew) {
        return true;
    }
    // A task for one worker skips the crew rule below and may take a worker while an earlier crew
    // is still short.
    if (crew == 1) {
        return DispatchQueuedTask(task);
    }
    // Crews are made whole in the order of the queue. Two crews of the same workers that each held some of them would
    // wait for each other for good, as a handcart for two does with a stair that takes its whole floor.
    if (IsWaitingForEarlierCrew(target, shortCrews)) {
        return true;
    }
    const bool isDispatched = DispatchQueuedTask(task);
    // Counted again after the dispatch: a crew that this visit completed does not hold back the
    // ones behind it.
    if (task->GetAssignedWorkersCount() < crew) {
        shortCrews.push_back(&target);
    }
    return isDispatched;
}

bool TaskManager::IsWaitingForEarlierCrew(const ITaskTarget& target,
                                          const std::vector<const ITaskTarget*>& shortCrews) {
    return std::ranges::any_of(shortCrews, [&](const ITaskTarget* earlier) {
        return earlier->GetWorkerType() == target.GetWorkerType() &&
               earlier->GetSubLevelType() == target.GetSubLevelType();
    });
}

bool TaskManager::DispatchQueuedTask(const TaskPtr& task) {
    ITaskTarget& target = *task->GetTarget();
    const std::vector<IWorker*> local = _workerManager->GetAllWorkers(target.GetSubLevelType());
    // The candidates are the workers of the target's own sub-level that pass the check on its way
    // points.
    IWorker* worker = _workerManager->GetPriorityWorker(target.GetWorkerType(), _currentPredictionTime, target,
                                                        CheckBlockedPathHome(target, local));
    // This branch does not park. Whatever happens, the task keeps its place and the walk goes on.
    if (IsMulticlick(target)) {
        if (worker == nullptr) {
            // Without a worker the task is dropped only if no worker has a way to it, now or
            // within the prediction window. If the cancel is accepted, `DispatchQueue` removes the
            // task in the same visit.
            if (CheckPathAvailableWithPrediction(target, local).empty()) {
                TryCancelTask(target, false);
            }
        } else if ((!target.IsCheckPathToTarget() || CheckPathAvailable(target, worker)) && !IsWorkerBusy(*worker)) {
            Assign(task, *worker);
        }
        return true;
    }
    // No candidate is no reason to stop: tasks behind this one may want another kind of worker.
    if (worker == nullptr) {
        return true;
    }
    // Stock matters only for the first worker. Later ones join a task whose cost has been dealt
    // with.
    const bool isUnpaid = task->GetAssignedWorkersCount() == 0 && !CheckRequireResources(target);
    const bool isWayShut = target.IsCheckPathToTarget() && !CheckPathAvailable(target, worker);
    if (isUnpaid || isWayShut || IsWorkerBusy(*worker)) {
        Park(task, *worker);
        return false;
    }
    Assign(task, *worker);
    if (_mode == ETaskManagerMode::Normal) {
        CreateCancelCommand(target, worker, task);
    }
    return true;
}

void TaskManager::Park(const TaskPtr& task, IWorker& worker) {
    // A worker holds at most one parked task. A second one that picks the same worker stays in the
    // queue and is tried again.
    if (IsParked(worker)) {
        return;
    }
    std::erase(_tasks, task);
    _waitingTasks.emplace_back(&worker, task);
}

bool TaskManager::IsParked(const IWorker& worker) const {
    return std::ranges::any_of(_waitingTasks, [&](const ParkedTask& pair) { return pair.first == &worker; });
}

void TaskManager::DispatchParkedTasks() {
    for (size_t index = 0; index < _waitingTasks.size(); ++index) {
        // The pair is copied, so worker and task stay valid after `erase` has removed the entry.
        const auto [worker, task] = _waitingTasks[index];
        const auto erase = [&] { _waitingTasks.erase(_waitingTasks.begin() + static_cast<std::ptrdiff_t>(index)); };
        if (task->GetStatus() == ETaskStatus::Cancelled) {
            erase();
            _signalBus->Fire(TaskRemovedSignal{task});
            return;
        }
        // A parked task that is past waiting is passed over without being removed.
        if (!IsAwaitingWork(task->GetStatus())) {
            continue;
        }
        ITaskTarget& target = *task->GetTarget();
        const bool isMulticlick = IsMulticlick(target);
        const bool isStockOk = isMulticlick || CheckRequireResources(target);
        const bool isStarted = task->GetAssignedWorkersCount() > 0;
        // A started task needs no stock: with one worker assigned and the stock at 0 it still gets
        // its next worker. Without any, the whole cost must be covered.
        const bool isReady = (isStarted || isStockOk) && !IsWorkerBusy(*worker) && CheckPathAvailable(target, worker);
        // A drag-and-drop target is served whatever the stock, the way and the worker's state say.
        if (isReady || target.GetHandleType() == EHandleType::DragAndDrop) {
            Assign(task, *worker);
            // Back in the queue, the task can fill the rest of its crew, and it is found there for
            // removal when it ends.
            _tasks.push_back(task);
            erase();
            if (!isMulticlick) {
                CreateCancelCommand(target, worker, task);
            }
            return;
        }
    }
}

void TaskManager::StartFastTask() {
    const auto found =
        std::ranges::find_if(_fastTasks, [](const TaskPtr& task) { return task->GetStatus() == ETaskStatus::Pending; });
    if (found == _fastTasks.end()) {
        return;
    }
    const TaskPtr task = *found;
    // No worker is ever assigned to a fast task. The call is made for the payment and its signal,
    // which in `Normal` mode come at this moment.
    FirstWorkerAssigned(*task);
    if (auto* interactable = dynamic_cast<IInteractableTarget*>(task->GetTarget())) {
        interactable->OnInteractionStarted();
    }
    task->SetStatus(ETaskStatus::Done);
    // Searched by value and not through `found`, because the callbacks above may have changed the
    // list and made the iterator stale.
    std::erase(_fastTasks, task);
    _signalBus->Fire(TaskRemovedSignal{task});
}

void TaskManager::RemoveManyWorkerTask() {
    const auto found =
        std::ranges::find_if(_manyWorkerTasks, [](const TaskPtr& task) { return IsRemovable(task->GetStatus()); });
    if (found == _manyWorkerTasks.end()) {
        return;
    }
    const TaskPtr task = *found;
    _manyWorkerTasks.erase(found);
    _signalBus->Fire(TaskRemovedSignal{task});
    // `TryCancelTask` looks up tasks in the queue and the parked list only, so a cancelled
    // many-worker task gets its cost back here.
    if (task->GetStatus() == ETaskStatus::Cancelled) {
        Refund(*task);
    }
}

void TaskManager::Assign(const TaskPtr& task, IWorker& worker) {
    // Must come before `AssignWorker`: it recognises the first worker by the list still being
    // empty, and would otherwise never pay.
    FirstWorkerAssigned(*task);
    task->AssignWorker(&worker);
    worker.RunTask(task);
}

void TaskManager::FirstWorkerAssigned(Task& task) {
    // In `Multiclick` mode nothing is paid here, and the paid flag keeps a task that lost its
    // first worker from paying again for the next one.
    if (task.GetAssignedWorkersCount() > 0 || _mode == ETaskManagerMode::Multiclick || task.IsCostPaid()) {
        return;
    }
    // The signal goes out before the payment, so its listeners still see the stock with the cost
    // in it.
    if (const TaskPtr shared = task.weak_from_this().lock()) {
        _signalBus->Fire(TaskFirstWorkerAssignedSignal{shared});
    }
    Pay(task);
}

void TaskManager::Pay(Task& task) {
    _resourceManager->Pop(task.GetTarget()->GetRequireResourceStack());
    task.SetCostPaid(true);
}

// Changing tasks

bool TaskManager::TryCancelTask(ITaskTarget& target, bool /*checkTime*/) {
    // The ban also holds for the cancels that the queue makes itself.
    if (!_allowCancel) {
        return false;
    }
    const TaskPtr task = GetTaskForTarget(target);
    // Cancelling twice counts as success, without a second refund.
    if (task && task->GetStatus() == ETaskStatus::Cancelled) {
        return true;
    }
    // Stands before the branch for workers inside, so that a protected task keeps its occupant
    // too.
    if (task && task->IsIgnoreCancel()) {
        return false;
    }
    // An object that keeps a worker inside lets the player take that worker out, and keeps its task.
    const auto* controller = dynamic_cast<const IStateController*>(&target);
    const IState* state = controller != nullptr ? controller->GetCurrentState() : nullptr;
    // Applies only when the object can hold a worker and its current state reports progress. The
    // answer is then true even if nobody is inside.
    if (const auto* holder = dynamic_cast<const IWorkerHandlerProvider*>(&target);
        holder != nullptr && dynamic_cast<const IProgressProvider*>(state) != nullptr) {
        if (IWorker* inside = holder->GetWorker()) {
            if (const TaskPtr current = inside->GetCurrentTask()) {
                // Only this worker leaves the task; its status, cost and other workers stay
                // untouched.
                current->TryDeleteAssignedWorker(inside);
            }
            inside->CancelTask();
            _signalBus->Fire(CancelTaskSignal{inside});
        }
        return true;
    }
    if (!task || task->GetPriority() == ETaskPriority::High || task->GetStatus() == ETaskStatus::Finished ||
        task->GetStatus() == ETaskStatus::Done) {
        return false;
    }
    if (task->GetStatus() != ETaskStatus::WaitingCancel) {
        Refund(*task);
    }
    // Written before the walk below, which skips cancelled tasks. Each nested cancel marks one
    // more task, so the recursion comes to an end.
    SetTaskStatus(*task, ETaskStatus::Cancelled);
    if (_mode == ETaskManagerMode::Multiclick) {
        CancelQueueWithoutWay();
    }
    CancelWorkers(*task);
    return true;
}

void TaskManager::CancelQueueWithoutWay() {
    // Tasks whose way was to be opened by the cancelled one lose it in turn. The nested cancels change statuses only,
    // so the walks by index stay valid.
    const auto cancelWithoutWay = [this](const TaskPtr& task) {
        ITaskTarget& target = *task->GetTarget();
        // Busy workers count as well, since they may come later. If A opens the way to B and B the
        // way to C, cancelling A cancels B, whose own walk then cancels C.
        if (task->GetStatus() != ETaskStatus::Cancelled &&
            CheckPathAvailableWithPrediction(target, GetBusyWorkersAvailableWithoutPrediction(target)).empty()) {
            TryCancelTask(target, false);
        }
    };
    for (size_t index = 0; index < _waitingTasks.size(); ++index) {
        cancelWithoutWay(_waitingTasks[index].second);
    }
    for (size_t index = 0; index < _tasks.size(); ++index) {
        cancelWithoutWay(_tasks[index]);
    }
}

void TaskManager::Refund(Task& task) {
    if (!task.IsCostPaid()) {
        return;
    }
    // Cleared before the push, so that a second call, even one made by a listener of the stock
    // change, gives nothing back.
    task.SetCostPaid(false);
    _resourceManager->Push(task.GetBorrowedResources());
}

void TaskManager::CancelWorkers(Task& task) {
    // A copy, since cancelling a worker may lead it to remove itself from the task's own list.
    const std::vector<IWorker*> workers = task.GetAssignedWorkers();
    for (IWorker* worker : workers) {
        worker->CancelTask();
        _signalBus->Fire(CancelTaskSignal{worker});
    }
    task.ClearAssignedWorkers();
}

void TaskManager::OnPathChanged(const PathChangedSignal& /*signal*/) {
    // Walks a copy, because the signals sent from here may change the parked list. A parked task
    // is given up when the home of its kind of worker has no open way to the target.
    for (const auto& [worker, task] : std::vector<ParkedTask>(_waitingTasks)) {
        if (IsAwaitingWork(task->GetStatus()) && !CheckWorkerPathHomeAvailable(*task->GetTarget())) {
            // Announced by its removal on a later tick.
            task->SetStatus(ETaskStatus::Cancelled);
            Refund(*task);
            CancelWorkers(*task);
        }
    }
}

void TaskManager::SetTaskStatus(Task& task, ETaskStatus status) {
    task.SetStatus(status);
    _signalBus->Fire(TaskStatusChangedSignal{task.weak_from_this().lock(), status});
}

void TaskManager::SetTaskPriority(Task& task, ETaskPriority priority) {
    task.SetPriority(priority);
    // Lowering the priority leaves the task where it stands in the queue.
    if (priority != ETaskPriority::High) {
        return;
    }
    const TaskPtr shared = task.weak_from_this().lock();
    if (!shared) {
        return;
    }
    // A parked task leaves its worker: it now waits at the head of the queue alone.
    std::erase_if(_waitingTasks, [&](const ParkedTask& pair) { return pair.second == shared; });
    // Taken out first, so the task is not listed twice. Raising C in [A, B, C] gives [C, A, B];
    // raising B next gives [B, C, A], the latest at the head.
    std::erase(_tasks, shared);
    _tasks.insert(_tasks.begin(), shared);
}

// Finding tasks

TaskPtr TaskManager::GetTaskForTarget(const ITaskTarget& target) const {
    TaskPtr first;
    const auto consider = [&](const TaskPtr& task) {
        if (task->GetMainTarget() != &target) {
            return false;
        }
        // Remembers the first match as a fallback. With a finished and a pending task for one
        // object the pending one is returned; a finished one alone is returned too, so callers
        // must look at the status.
        if (!first) {
            first = task;
        }
        return !IsOver(task->GetStatus());
    };
    for (const TaskPtr& task : _tasks) {
        if (consider(task)) {
            return task;
        }
    }
    for (const auto& [worker, task] : _waitingTasks) {
        if (consider(task)) {
            return task;
        }
    }
    return first;
}

TaskPtr TaskManager::GetTaskForWorker(const IWorker& worker) const {
    // Looks at assigned workers only. The worker paired with a parked task is merely awaited and
    // does not count until it is assigned.
    const auto hasWorker = [&](const TaskPtr& task) {
        return std::ranges::find(task->GetAssignedWorkers(), &worker) != task->GetAssignedWorkers().end();
    };
    for (const TaskPtr& task : _tasks) {
        if (hasWorker(task)) {
            return task;
        }
    }
    for (const auto& [parked, task] : _waitingTasks) {
        if (hasWorker(task)) {
            return task;
        }
    }
    return nullptr;
}

TaskPtr TaskManager::GetManyWorkerTask(const ITaskTarget& target) const {
    // A cancelled or done task waits in the list only for its removal: a worker sent to it would work for nothing, or
    // for a cost already given back.
    const auto found = std::ranges::find_if(_manyWorkerTasks, [&](const TaskPtr& task) {
        return task->GetTarget() == &target && !IsRemovable(task->GetStatus());
    });
    return found != _manyWorkerTasks.end() ? *found : nullptr;
}

std::vector<TaskPtr> TaskManager::GetCurrentTasks() const {
    // Parked and fast tasks are not part of this list.
    std::vector<TaskPtr> tasks = _tasks;
    tasks.insert(tasks.end(), _manyWorkerTasks.begin(), _manyWorkerTasks.end());
    return tasks;
}

bool TaskManager::IsHaveAnyRunningTasks() const {
    const bool isQueueWorking = std::ranges::any_of(_tasks, [](const TaskPtr& task) {
        return task->GetStatus() != ETaskStatus::Finished && task->GetStatus() != ETaskStatus::WaitingCancel;
    });
    // A many-worker task counts until it leaves its list, whatever its status.
    return isQueueWorking || !_manyWorkerTasks.empty();
}

}  // namespace Game
