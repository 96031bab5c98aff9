/*
 * Hands the delay to SafeDestroy on each listed object's StateController and finishes without
 * waiting for it to pass. Null objects and those without a controller are skipped.
 */
#include "scripting/actions/objects/destroy_state_controllers.h"

#include "engine/data/fields.h"
#include "interactables/framework/state_controller.h"
#include "scripting/actions/objects/object_lookup.h"

namespace Game {

namespace {

const GraphActionType<DestroyStateControllers> destroyStateControllersType;

}  // namespace

void DestroyStateControllers::Describe(Fields& fields) {
    fields("controllers", controllers);
    fields("delay", delay);
}

void DestroyStateControllers::Reset() {
    controllers = {};
    delay = 0;
}

void DestroyStateControllers::OnEnter() {
    // A negative delay counts as none: -2 becomes 0, while 1.5 stays 1.5.
    const float seconds = delay > 0 ? delay : 0;
    for (SceneObject* object : controllers.Get(Variables())) {
        if (StateController* controller = FindStateController(object)) {
            controller->SafeDestroy(seconds);
        }
    }
    Finish();
}

}  // namespace Game
