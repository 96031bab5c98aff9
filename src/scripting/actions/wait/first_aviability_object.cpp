/*
 * Polls a list of objects on update and, at the first available one, finishes and sends that
 * entry's event. The task manager helps to recognise objects that already have a task.
 */
#include "scripting/actions/wait/first_aviability_object.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "map/tasks/i_task_manager.h"

namespace Game {

namespace {

const GraphActionType<FirstAviabilityObject> firstAviabilityObjectType;

}  // namespace

void FirstAviabilityObject::Entry::Describe(Fields& fields) {
    fields("StateController", StateController);
    fields("Event", Event);
}

void FirstAviabilityObject::Describe(Fields& fields) {
    fields("AviabilityObjectSettings", AviabilityObjectSettings);
}

void FirstAviabilityObject::SetOption(DiContainer& container) {
    _taskManager = container.TryResolve<ITaskManager>();
}

void FirstAviabilityObject::Dispose() {
    _taskManager = nullptr;
    // Entries hold raw object pointers, so they go together with the service; an update after this
    // finds an empty list and does nothing.
    AviabilityObjectSettings.clear();
}

bool FirstAviabilityObject::IsAvailable(const Entry& entry) const {
    const auto* controller = entry.StateController ? entry.StateController->GetComponent<StateController>() : nullptr;
    if (!controller) {
        return false;
    }
    // One whose way is open and that the player has already set to work counts too.
    return controller->IsAvailable() ||
           (controller->IsPathAvailable() && _taskManager && !_taskManager->CheckTaskNotDuplicated(*controller));
}

void FirstAviabilityObject::OnUpdate() {
    for (const Entry& entry : AviabilityObjectSettings) {
        // List order breaks ties: if the first and second entries become available by the same
        // update, only the first one's event is sent. The return keeps later entries from sending
        // theirs.
        if (IsAvailable(entry)) {
            Finish();
            SendEvent(entry.Event);
            return;
        }
    }
}

}  // namespace Game
