/*
 * Reads the object list from the graph's variables on entry, activates its entries and finishes.
 * Null entries are passed over, so one gap does not stop the rest.
 */
#include "scripting/actions/objects/fsm_activate_multiple_objects.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {

const GraphActionType<FSMActivateMultipleObjects> fSMActivateMultipleObjectsType;

}  // namespace

void FSMActivateMultipleObjects::Describe(Fields& fields) {
    fields("Targets", Targets);
}

void FSMActivateMultipleObjects::OnEnter() {
    for (SceneObject* object : Targets.Get(Variables())) {
        if (object) {
            object->SetActive(true);
        }
    }
    Finish();
}

}  // namespace Game
