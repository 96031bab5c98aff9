/*
 * Holds a list of asset references without duplicates, compared by IsSameAs, on an object that
 * outlasts scene switches.
 */
#include "content/services/resource_guard.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Game {

void ResourceGuard::AddReference(const AssetReference& obj) {
    const bool isHeld =
        std::ranges::any_of(ReferencedObjects, [&obj](const AssetReference& held) { return held.IsSameAs(obj); });
    if (!isHeld) {
        ReferencedObjects.push_back(obj);
    }
}

void ResourceGuard::RemoveReference(const AssetReference& obj) {
    std::erase_if(ReferencedObjects, [&obj](const AssetReference& held) { return held.IsSameAs(obj); });
}

void ResourceGuard::OnCreate() {
    // Without this the object would go with its scene, and the held references with it.
    Object().KeepAcrossScenes();
}

}  // namespace Game
