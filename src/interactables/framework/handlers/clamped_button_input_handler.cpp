/*
 * Makes a tap toggle the object's task: it pushes one when there is none and cancels the one that
 * exists.
 */
#include "interactables/framework/handlers/clamped_button_input_handler.h"

#include "interactables/framework/interactable_target.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"

namespace Game {

void ClampedButtonInputHandler::OnInputDown(SceneObject* target, bool /*isPriority*/) {
    if (!IsTapLetThrough(target)) {
        return;
    }
    EndPendingChoices();
    if (!_interactableTarget->IsInteractable()) {
        return;
    }
    const std::shared_ptr<Task> task = _taskManager->GetTaskForTarget(*_taskTarget);
    if (task == nullptr) {
        _taskManager->TryPushTask(*_taskTarget, false, false);
        return;
    }
    // Must come before the cancel request, so that the task no longer carries its ignore-cancel
    // mark when asked to stop.
    task->SetIgnoreCancel(false);
    _taskManager->TryCancelTask(*_taskTarget, true);
}

}  // namespace Game
