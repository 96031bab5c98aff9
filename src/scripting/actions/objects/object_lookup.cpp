/*
 * Gives the scripted object actions one null-tolerant way from a scene object to its
 * StateController.
 */
#include "scripting/actions/objects/object_lookup.h"

#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"

namespace Game {

StateController* FindStateController(Engine::SceneObject* object) {
    return object ? object->GetComponent<StateController>() : nullptr;
}

}  // namespace Game
