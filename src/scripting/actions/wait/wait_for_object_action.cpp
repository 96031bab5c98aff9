/*
 * Holds the shared course of a wait: IsWaitable is asked once on entry, IsReady on updates.
 */
#include "scripting/actions/wait/wait_for_object_action.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

namespace Game {

void WaitForObjectAction::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
}

void WaitForObjectAction::OnEnter() {
    SceneObject* target = TargetObject.Get(Variables());
    _target = target;
    if (!target || !IsWaitable(*target)) {
        Finish();
    }
}

void WaitForObjectAction::OnUpdate() {
    // Passes null once the object is gone, so an override must accept it.
    if (IsReady(_target.Get())) {
        Finish();
    }
}

}  // namespace Game
