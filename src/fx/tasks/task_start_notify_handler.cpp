/*
 * Listens for created tasks between `Initialize` and `Dispose` and tells each task's target, if it
 * implements `IPlayerNotifyController`.
 */
#include "fx/tasks/task_start_notify_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

void TaskStartNotifyHandler::Initialize() {
    _signalBus->Subscribe(this, &TaskStartNotifyHandler::OnTaskCreated);
}

void TaskStartNotifyHandler::Dispose() {
    _signalBus->Unsubscribe(this, &TaskStartNotifyHandler::OnTaskCreated);
}

void TaskStartNotifyHandler::OnTaskCreated(const TaskCreatedSignal& signal) {
    // The signal must carry a task, but its target may be null or of another kind; the cast then
    // gives null.
    if (auto* notify = dynamic_cast<IPlayerNotifyController*>(signal.Task->GetTarget())) {
        notify->NotifyStartTask();
    }
}

}  // namespace Game
