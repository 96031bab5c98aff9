/*
 * Translates four kinds of failed task creation into one call on the tapped object. Each signal
 * type has its own subscription, which picks the matching `ETaskFailedReason`, and all of them
 * meet in `Notify`.
 */
#include "fx/tasks/task_failed_notify_handler.h"

#include "engine/container/signal_bus.h"
#include "interactables/framework/providers/player_notify_controller.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"

namespace Game {

void TaskFailedNotifyHandler::Initialize() {
    // The handlers capture nothing, since `Notify` is static; `this` is passed as the subscriber,
    // under which `Dispose` removes them.
    _signalBus->Subscribe<TaskCreationFailedNotEnoughFreeWorkersSignal>(
        this, [](const TaskCreationFailedNotEnoughFreeWorkersSignal& signal) {
            Notify(signal.TaskTarget, ETaskFailedReason::NotEnoughFreeWorkers);
        });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughResourcesSignal>(
        this, [](const TaskCreationFailedNotEnoughResourcesSignal& signal) {
            Notify(signal.TaskTarget, ETaskFailedReason::NotEnoughResources);
        });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughWorkersSignal>(
        this, [](const TaskCreationFailedNotEnoughWorkersSignal& signal) {
            Notify(signal.TaskTarget, ETaskFailedReason::NotEnoughWorkers);
        });
    _signalBus->Subscribe<TaskCreationFailedPathBlockedSignal>(
        this, [](const TaskCreationFailedPathBlockedSignal& signal) {
            Notify(signal.TaskTarget, ETaskFailedReason::PathBlocked);
        });
}

void TaskFailedNotifyHandler::Dispose() {
    // Subscriptions are removed by signal type, so a type added in `Initialize` needs its own line
    // here as well.
    _signalBus->Unsubscribe<TaskCreationFailedNotEnoughFreeWorkersSignal>(this);
    _signalBus->Unsubscribe<TaskCreationFailedNotEnoughResourcesSignal>(this);
    _signalBus->Unsubscribe<TaskCreationFailedNotEnoughWorkersSignal>(this);
    _signalBus->Unsubscribe<TaskCreationFailedPathBlockedSignal>(this);
}

void TaskFailedNotifyHandler::Notify(ITaskTarget* target, ETaskFailedReason reason) {
    // The cast goes from one interface of the object to another. It gives null for a null target
    // and for one that does not implement `IPlayerNotifyController`, and both are passed over
    // silently.
    if (auto* notify = dynamic_cast<IPlayerNotifyController*>(target)) {
        notify->NotifyFailedTask(reason);
    }
}

}  // namespace Game
