/*
 * Polls an object's StateController on update and finishes once it is interactable.
 */
#include "scripting/actions/wait/wait_is_interactable_object.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"

namespace Game {

namespace {

const GraphActionType<WaitIsInteractableObject> waitIsInteractableObjectType;

}  // namespace

void WaitIsInteractableObject::Describe(Fields& fields) {
    fields("TargetController", TargetController);
}

void WaitIsInteractableObject::OnUpdate() {
    // The parameter is read again on each update, so a target set later is picked up. While the
    // object or its controller is missing, the wait goes on.
    SceneObject* object = TargetController.Get(Variables());
    const auto* controller = object ? object->GetComponent<StateController>() : nullptr;
    if (controller && controller->IsInteractable()) {
        Finish();
    }
}

}  // namespace Game
