/*
 * Switches the listed objects off when a task on this object starts running while the parent state
 * is the current one. Nothing here switches them on again.
 */
#include "interactables/components/animation/hide_on_start_interact_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/i_state_controller.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"

namespace Game {

void HideOnStartInteractHandler::Describe(Fields& fields) {
    fields("Objects", Objects);
}

void HideOnStartInteractHandler::Construct() {
    // Searched for up through the parents, inactive ones too, so the handler can sit on a part of
    // the state's look.
    _parentBaseState = Object().GetComponentInParent<BaseState>(Inactive::Include);
    _signalBus->Subscribe(this, &HideOnStartInteractHandler::OnTaskStatusChanged);
}

void HideOnStartInteractHandler::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    // The task is tested for null before its target is read.
    if (signal.ETaskStatus != ETaskStatus::Running || !signal.Task || signal.Task->GetTarget() != _taskTarget.Get()) {
        return;
    }
    // A handler under a state that is not current leaves its objects alone, even though the task
    // is aimed at the same target.
    if (_parentBaseState == nullptr || _stateController->GetCurrentState() != _parentBaseState) {
        return;
    }
    for (SceneObject* object : Objects) {
        if (object != nullptr) {
            object->SetActive(false);
        }
    }
}

const ComponentType<HideOnStartInteractHandler> hideOnStartInteractHandlerType;

}  // namespace Game
