/*
 * Creates the scene object that carries the helper and forwards its frame updates to the stored
 * callable.
 */
#include "ads/module/resources/ad_system_helper.h"

#include "engine/scene/scene_object.h"

namespace Torvane {

AdSystemHelper& AdSystemHelper::Initialize(std::function<void()> onUpdate) {
    Engine::SceneObject& object = Engine::SceneObject::Create("[AdSystemHelper]");
    object.KeepAcrossScenes();
    AdSystemHelper& helper = object.AddComponent<AdSystemHelper>();
    helper.Init(std::move(onUpdate));
    return helper;
}

void AdSystemHelper::OnUpdate() {
    // Calling an empty std::function would throw.
    if (_onUpdate) {
        _onUpdate();
    }
}

}  // namespace Torvane
