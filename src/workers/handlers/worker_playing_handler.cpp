/*
 * Reacts to path changes, finished tasks and freed workers by checking the worker's way home and
 * teleporting it when that way is blocked. A change of the paths also sends a waiting worker home
 * once the way opens, cancels a task whose target is out of reach and records the blocked flag.
 * The other two signals catch a worker that was busy when its way was cut.
 */
#include "workers/handlers/worker_playing_handler.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/workers/worker_signals.h"
#include "workers/handlers/worker_home_path.h"
#include "workers/i_worker_controller.h"
#include "workers/worker_facade.h"

namespace Game {

void WorkerPlayingHandler::Construct() {
    _signalBus->Subscribe(this, &WorkerPlayingHandler::OnPathChanged);
    _signalBus->Subscribe(this, &WorkerPlayingHandler::OnWorkerFree);
    _signalBus->Subscribe(this, &WorkerPlayingHandler::OnTaskStatusChanged);
}

void WorkerPlayingHandler::Dispose() {
    _signalBus->Unsubscribe<PathChangedSignal>(this);
    _signalBus->Unsubscribe<WorkerFreeSignal>(this);
    _signalBus->Unsubscribe<TaskStatusChangedSignal>(this);
}

bool WorkerPlayingHandler::IsOnMainSubLevel() const {
    // Both must hold: the worker is on the main sub-level, and that is also the sub-level
    // currently shown.
    return _workerFacade->GetSubLevelType() == ESubLevelType::Main &&
           _subLevelManager->GetSubLevelType() == ESubLevelType::Main;
}

bool WorkerPlayingHandler::IsVictory() const {
    return _gameManager->GetCurrentState() == GameState::Victory;
}

Path::EPathStatus WorkerPlayingHandler::GetPathStatus() const {
    return WorkerHomePath::GetStatus(*_buildingManager, *_pathGraph, *_workerFacade);
}

void WorkerPlayingHandler::OnPathChanged(const PathChangedSignal& /*signal*/) {
    if (!IsOnMainSubLevel()) {
        return;
    }
    IWorkerController& controller = _workerFacade->GetWorkerController();
    // A waiting worker is left where it is until its way is open, then goes home without delay.
    // This branch ends before the blocked flag is written, so the flag keeps its last value
    // meanwhile.
    if (_workerFacade->GetWorkerState() == EWorkerState::Waiting) {
        if (GetPathStatus() == Path::EPathStatus::Ok) {
            controller.GoHomeTask(0);
        }
        return;
    }
    // Runs before the status and the worker state are read, so that the choices below see what a
    // cancellation left behind.
    CancelUnreachableTask();
    const Path::EPathStatus status = GetPathStatus();
    if (status == Path::EPathStatus::Blocked) {
        // A worker that is not busy is teleported by force. A busy one is left to its work, unless
        // it is already carrying a load home, in which case it is teleported with that load.
        if (_workerFacade->GetWorkerState() != EWorkerState::Busy) {
            if (IsVictory()) {
                return;
            }
            controller.TeleportationToHome(true);
        } else if (controller.IsReturningHome()) {
            controller.TeleportWhileReturningHome();
        }
    }
    _isBlocked = status == Path::EPathStatus::Blocked;
}

void WorkerPlayingHandler::CancelUnreachableTask() {
    const std::shared_ptr<Task> task = _taskManager->GetTaskForWorker(*_workerFacade);
    if (!task) {
        return;
    }
    const ETaskStatus status = task->GetStatus();
    // These statuses shield a task from cancelling here. One still in Preparing is cancelled when
    // its target cannot be reached, while a Running one goes on.
    const bool isUnderWay = status == ETaskStatus::Running || status == ETaskStatus::Finished ||
                            status == ETaskStatus::Cancelled || status == ETaskStatus::WaitingCancel;
    if (!isUnderWay && !_taskManager->CheckPathAvailable(*task->GetTarget(), _workerFacade.Get())) {
        _taskManager->TryCancelTask(*task->GetTarget(), false);
    }
}

void WorkerPlayingHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (!IsOnMainSubLevel() || signal.ETaskStatus != ETaskStatus::Finished || !signal.Task) {
        return;
    }
    const auto& workers = signal.Task->GetAssignedWorkers();
    // The crew list holds IWorker pointers, so the facade is converted to that base before it is
    // compared.
    const bool isMine = std::ranges::find(workers, static_cast<IWorker*>(_workerFacade.Get())) != workers.end();
    // The path change that cut the way may have passed over this worker because it was busy, so
    // the check is made again when its task finishes.
    if (isMine && _workerFacade->GetWorkerState() != EWorkerState::Waiting &&
        GetPathStatus() == Path::EPathStatus::Blocked && !IsVictory()) {
        _workerFacade->GetWorkerController().TeleportationToHome(true);
    }
}

void WorkerPlayingHandler::OnWorkerFree(const WorkerFreeSignal& signal) {
    if (!IsOnMainSubLevel() || signal.Worker != _workerFacade.Get()) {
        return;
    }
    // The signal may come with no finished task behind it, as after a cancellation, so the same
    // check is needed here.
    if (_workerFacade->GetWorkerState() != EWorkerState::Waiting && GetPathStatus() == Path::EPathStatus::Blocked &&
        !IsVictory()) {
        _workerFacade->GetWorkerController().TeleportationToHome(true);
    }
}

}  // namespace Game
