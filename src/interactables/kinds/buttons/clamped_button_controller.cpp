/*
 * Runs a button that is pressed only while a worker holds it. Each worker sent gets a chain of AI
 * tasks: become visible, walk up, wait for the others, press. The primary worker also takes hold,
 * which marks the button busy and brings up the cancel button. The start and end of the
 * interaction switch between states 1 and 0 and tell `Press` and `Cancel`.
 */
#include "interactables/kinds/buttons/clamped_button_controller.h"

#include "engine/scene/component_type.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "ui/level/attention/cancel_button_manager.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_pressing_button_task.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/ai/ai_wait_for_other_workers.h"

namespace Game {

void ClampedButtonController::OnInteractionStarted() {
    SendFsmEvent("ON_INTERACTION_STARTED");
    // The state changes before the subscribers are told, so they find the button already down.
    SetState(1);
    Press.Tell(*this);
}

// Leaves out the base version, which would tell `Press` again on release.
void ClampedButtonController::OnInteractionFinished(int /*multiplier*/) {
    SendFsmEvent("ON_INTERACTION_FINISHED");
    SetState(0);
    Cancel.Tell(*this);
}

void ClampedButtonController::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                      IAIFacade& /*worker*/, bool isPrimaryMode) {
    ai.PushTask(_aiFunctionTaskFactory->Create([](IAIFacade& worker) {
        if (IAIViewController* view = worker.GetViewController()) {
            view->SetVisibility(true);
        }
    }));
    ai.PushTask(_aiMoveToObjectTaskFactory->Create(Object(), 0, false));
    // The callback holds the task by shared pointer, which keeps it alive until the worker gets
    // this far.
    ai.PushTask(_aiFunctionTaskFactory->Create(
        [this, task](IAIFacade&) { GetTaskManager().SetTaskStatus(*task, ETaskStatus::WaitingOthers); }));
    ai.PushTask(_aiWaitingForOtherWorkersFactory->Create(task));
    // One worker only, so that a task with several workers spawns a single cancel button.
    if (isPrimaryMode) {
        ai.PushTask(_aiFunctionTaskFactory->Create([this, task](IAIFacade&) { TakeHold(task); }));
    }
    ai.PushTask(_aiPressingButtonTaskFactory->Create(*this, *this));
}

void ClampedButtonController::TakeHold(const std::shared_ptr<Task>& task) {
    GetTaskManager().SetTaskStatus(*task, ETaskStatus::WaitingCancel);
    // From here `IsAvailable` is false until `SetEmpty` is called.
    SetBusy();
    _cancelButtonManager->Spawn(*this);
}

bool ClampedButtonController::IsAvailable() const {
    return ButtonController::IsAvailable() && IsEmpty();
}

void ClampedButtonController::SubscrubeCancel(const void* subscriber, ButtonAction action) {
    Cancel.Add(subscriber, std::move(action));
}

const ComponentType<ClampedButtonController> clampedButtonControllerType;

}  // namespace Game
