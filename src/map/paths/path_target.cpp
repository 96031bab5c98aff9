/*
 * Follows a target object through a weak reference, looked up at each call, so a vanished object
 * is never dereferenced.
 */
#include "map/paths/path_target.h"

#include "engine/scene/scene_object.h"

namespace Game {

PathTargetSceneObject::PathTargetSceneObject(Engine::SceneObject& target) : _target(&target) {}

Engine::Vector3 PathTargetSceneObject::GetPosition() const {
    const Engine::SceneObject* target = _target.Get();
    return target != nullptr ? target->GetPosition() : Engine::Vector3{};
}

}  // namespace Game
