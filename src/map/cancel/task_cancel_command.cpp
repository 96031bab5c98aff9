/*
 * Takes a task back through the task manager and decides how long that stays possible. `Tick`
 * watches only records without a worker and marks them expired once the task is over.
 */
#include "map/cancel/task_cancel_command.h"

#include "engine/container/signal_bus.h"
#include "map/tasks/i_task_manager.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

void TaskCancelCommand::Tick() {
    if (_isExpired || GetWorker() != nullptr || !IsTaskOver()) {
        return;
    }
    // Set first, so the change is announced once and `IsPossible` already answers false to a
    // listener.
    _isExpired = true;
    _signalBus->Fire(UpdateBonusSignal{BonusType::CancelTask});
}

bool TaskCancelCommand::IsPossible() const {
    if (_currentTask == nullptr) {
        return true;
    }
    return !_isExpired && !_currentTask->IsIgnoreCancel();
}

// The manager finds the task by its main target, so a task without one is left alone.
void TaskCancelCommand::Execute() {
    if (_currentTask != nullptr && _currentTask->GetMainTarget() != nullptr) {
        _taskManager->TryCancelTask(*_currentTask->GetMainTarget(), true);
    }
}

bool TaskCancelCommand::IsTaskOver() const {
    if (_currentTask == nullptr) {
        return false;
    }
    const ETaskStatus status = _currentTask->GetStatus();
    return status == ETaskStatus::Finished || status == ETaskStatus::Cancelled || status == ETaskStatus::Done;
}

}  // namespace Game
