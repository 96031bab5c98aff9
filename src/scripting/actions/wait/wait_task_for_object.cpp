/*
 * Finishes when a signal announces a new task whose main target is the object's task target. Entry
 * subscribes to the signal bus, and a match, the exit or the disposal ends the watch. Nothing is
 * polled, and tasks created before entry are not looked for.
 */
#include "scripting/actions/wait/wait_task_for_object.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"

namespace Game {

namespace {

const GraphActionType<WaitTaskForObject> waitTaskForObjectType;

}  // namespace

void WaitTaskForObject::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
}

void WaitTaskForObject::SetOption(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
}

void WaitTaskForObject::Dispose() {
    // Must come before the bus pointer is cleared, since StopWatching needs it to unsubscribe.
    StopWatching();
    _signalBus = nullptr;
}

void WaitTaskForObject::OnEnter() {
    SceneObject* target = TargetObject.Get(Variables());
    _taskTarget = target ? target->GetComponent<ITaskTarget>() : nullptr;
    if (!_taskTarget || !_signalBus) {
        Finish();
        return;
    }
    _signalBus->Subscribe(this, &WaitTaskForObject::OnTaskCreated);
}

void WaitTaskForObject::OnExit() {
    StopWatching();
}

void WaitTaskForObject::StopWatching() {
    if (_signalBus) {
        _signalBus->Unsubscribe<TaskCreatedSignal>(this);
    }
    _taskTarget = nullptr;
}

void WaitTaskForObject::OnTaskCreated(const TaskCreatedSignal& signal) {
    // Tasks for other targets are ignored and the watch continues.
    if (signal.Task && _taskTarget && signal.Task->GetMainTarget() == _taskTarget) {
        StopWatching();
        Finish();
    }
}

}  // namespace Game
