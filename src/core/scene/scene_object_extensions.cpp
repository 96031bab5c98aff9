/*
 * Offers small static helpers for an object's path, the test scene check and the location of baked
 * assets.
 */
#include "core/scene/scene_object_extensions.h"

#include "engine/assets/files.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace Game {

std::string SceneObjectExtensions::GetScenePath(const Engine::SceneObject& object) {
    return object.GetPath();
}

bool TestDetector::CheckTestMode() {
    // The comparison is case-sensitive and looks at the start of the name only.
    return Engine::Scenes::GetActive().Name.starts_with("InitTest");
}

std::string PathHelper::GetPath(const std::string& path) {
    return (Engine::FindBakedFolder("assets") / path).string();
}

}  // namespace Game
