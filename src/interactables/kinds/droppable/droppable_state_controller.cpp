/*
 * Makes an object's controller answer for whatever state is current. The droppable question
 * reaches that state through a cast, while the worker questions go through Ask, each with a
 * default: zero workers, a null worker or the object's own position. A finished interaction also
 * raises a script event.
 */
#include "interactables/kinds/droppable/droppable_state_controller.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

void DroppableStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
}

bool DroppableStateController::IsDroppableState() const {
    // A current state that is not a drop target casts to null and so counts as not droppable.
    const auto* target = dynamic_cast<const IDroppableTarget*>(GetCurrentState());
    return target != nullptr && target->IsDroppableState();
}

int DroppableStateController::GetCurrentWorkerCount() const {
    return Ask(&StateCapabilities::WorkerHandler, &IWorkerHandlerProvider::GetCurrentWorkerCount, 0);
}

IWorker* DroppableStateController::GetWorker() const {
    return Ask(&StateCapabilities::WorkerHandler, &IWorkerHandlerProvider::GetWorker, static_cast<IWorker*>(nullptr));
}

Vector3 DroppableStateController::GetWorkerSpawnPosition() const {
    return Ask(&StateCapabilities::WorkerHandler, &IWorkerHandlerProvider::GetWorkerSpawnPosition,
               Object().GetPosition());
}

const ComponentType<DroppableStateController> droppableStateControllerType;

}  // namespace Game
