/*
 * Replaces the base tap with a shorter sequence: pending choices end first, then the hammer, the
 * object's explanation, a new task or the existing task is tried in that order. Once a task
 * exists, its status decides whether a tap goes to the worker or may cancel the task.
 */
#include "interactables/framework/handlers/high_striker_input_handler.h"

#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/additional_target.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "ui/level/tutorial/tutorial_window.h"
#include "workers/i_worker_controller.h"
#include "workers/pipeline/worker_tap_provider.h"
#include "workers/worker_facade.h"

namespace Game {

// Looser than CheckAbilityInput: PreGameplay counts even before its first tap is triggered, and
// the target's IsInputAvailable is not asked.
bool HighStrikerInputHandler::IsPlayingNow() const {
    const GameState state = _gameManager->GetCurrentState();
    if (state != GameState::PreGameplay && state != GameState::Gameplay) {
        return false;
    }
    return !_gamePauseManager->IsPaused() || _isStartHammerBonus;
}

void HighStrikerInputHandler::OnInputDown(SceneObject* target, bool /*isPriority*/) {
    const bool isTutorialStep = TutorialWindow::IsShowingIn(_gameWindowManager.Get());
    if ((!IsPlayingNow() && !isTutorialStep) || !IsOwnTarget(target)) {
        return;
    }
    EndPendingChoices();
    if (_isStartHammerBonus) {
        TryApplyHammer();
        return;
    }
    if (!_interactableTarget->IsInteractable()) {
        if (_additionalTarget != nullptr) {
            _additionalTarget->OnTap();
        }
        return;
    }
    // A push that fails still uses up the tap; the existing task is looked at only when the
    // duplicate check refuses.
    if (_taskManager->CheckTaskNotDuplicated(*_taskTarget)) {
        _taskManager->TryPushTask(*_taskTarget, false, false);
        return;
    }
    HandleExistingTask();
}

void HighStrikerInputHandler::HandleExistingTask() {
    const std::shared_ptr<Task> task = _taskManager->GetTaskForTarget(*_taskTarget);
    if (task == nullptr) {
        return;
    }
    const ETaskStatus status = task->GetStatus();
    // In both waiting states the tap ends here even if no worker takes it, so a waiting task is
    // never cancelled by tapping. Only the first assigned worker is told, and an empty list or a
    // controller without tap support makes the tap do nothing.
    if (status == ETaskStatus::WaitingOthers || status == ETaskStatus::WaitingAction) {
        const std::vector<IWorker*>& workers = task->GetAssignedWorkers();
        auto* worker = workers.empty() ? nullptr : dynamic_cast<WorkerFacade*>(workers.front());
        if (auto* tapped =
                worker != nullptr ? dynamic_cast<IWorkerTapProvider*>(&worker->GetWorkerController()) : nullptr) {
            tapped->Tap();
        }
        return;
    }
    // With the limit at 0.4, a tap 0.3 seconds after the task was made is ignored, while one at
    // 0.5 seconds asks for the cancel.
    if (task->IsOlderThan(CancelAfterSeconds)) {
        _taskManager->TryCancelTask(*_taskTarget, true);
    }
}

}  // namespace Game
