/*
 * Resolves the target from the graph's variables on entry and sets its collider to the Activate
 * value. A null target or one without a Collider changes nothing, and the action still finishes.
 */
#include "scripting/actions/objects/activate_collider.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {

const GraphActionType<ActivateCollider> activateColliderType;

}  // namespace

void ActivateCollider::Describe(Fields& fields) {
    fields("TargetObject", TargetObject);
    fields("Activate", Activate);
}

void ActivateCollider::OnEnter() {
    if (SceneObject* target = TargetObject.Get(Variables())) {
        if (auto* collider = target->GetComponent<Collider>()) {
            collider->SetEnabled(Activate);
        }
    }
    Finish();
}

}  // namespace Game
