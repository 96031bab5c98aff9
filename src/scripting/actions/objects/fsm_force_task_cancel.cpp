/*
 * Finds the target's StateController, asks the task manager for the task on it and tries to cancel
 * that task. SetOption looks up the manager and Dispose drops it.
 */
#include "scripting/actions/objects/fsm_force_task_cancel.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "interactables/framework/state_controller.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "scripting/actions/objects/object_lookup.h"

namespace Game {

namespace {

const GraphActionType<FSMForceTaskCancel> fSMForceTaskCancelType;

}  // namespace

void FSMForceTaskCancel::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
}

void FSMForceTaskCancel::SetOption(DiContainer& container) {
    _taskManager = container.TryResolve<TaskManager>();
}

void FSMForceTaskCancel::Dispose() {
    _taskManager = nullptr;
}

void FSMForceTaskCancel::OnEnter() {
    SceneObject* target = TargetObject.Get(Variables());
    if (!target) {
        return;
    }
    // Comes after the target check but before the other lookups, so a missing controller, manager
    // or task still lets the action finish.
    Finish();
    auto* taskTarget = FindStateController(target);
    if (!taskTarget || !_taskManager) {
        return;
    }
    if (const TaskPtr task = _taskManager->GetTaskForTarget(*taskTarget)) {
        _taskManager->TryCancelTask(*task->GetTarget(), true);
    }
}

}  // namespace Game
