/*
 * Looks up the interactable part of an object on entry and sends one of two events by its present
 * state; it does not wait for that state to change.
 */
#include "scripting/actions/wait/check_intetactable_tagret.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"

namespace Game {

namespace {

const GraphActionType<CheckIntetactableTagret> checkIntetactableTagretType;

}  // namespace

void CheckIntetactableTagret::Describe(Fields& fields) {
    fields("IntetactableTagret", IntetactableTagret);
    fields("SendTrueEvent", SendTrueEvent);
    fields("SendFalseEvent", SendFalseEvent);
}

void CheckIntetactableTagret::OnEnter() {
    const SceneObject* object = IntetactableTagret.Get(Variables());
    const auto* target = object ? object->GetComponent<IInteractableTarget>() : nullptr;
    // A missing object, or one without IInteractableTarget, counts as not interactable.
    SendEvent(target && target->IsInteractable() ? SendTrueEvent : SendFalseEvent);
}

}  // namespace Game
