/*
 * Takes its target once on entry, holds it weakly, and polls its StateController until light is
 * available.
 */
#include "scripting/actions/wait/wait_light_for_object.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"

namespace Game {

namespace {

const GraphActionType<WaitLightForObject> waitLightForObjectType;

}  // namespace

void WaitLightForObject::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
}

void WaitLightForObject::OnEnter() {
    _target = TargetObject.Get(Variables());
}

void WaitLightForObject::OnUpdate() {
    SceneObject* target = _target.Get();
    const auto* controller = target ? target->GetComponent<StateController>() : nullptr;
    // A target that is missing, destroyed or without a controller ends the wait instead of
    // blocking the script.
    if (!controller || controller->IsLightAvailable()) {
        Finish();
    }
}

}  // namespace Game
