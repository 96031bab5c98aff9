/*
 * Both ways end in the same immediate load; the asynchronous one only puts the fetching of bundles
 * before it.
 */
#include "engine/assets/templates/scene_loading.h"

namespace Engine {

Scene& Scenes::Load(std::string_view key, LoadMode mode) {
    return Load(std::string(key), Assets::Load<SceneAsset>(key), mode);
}

BundleDownload Scenes::LoadAsync(std::string_view key, LoadMode mode) {
    // The lambda runs later, so it owns a copy of the key instead of the view.
    return Bundles::Fetch(TypeOf<SceneAsset>(), key, [name = std::string(key), mode] { Load(name, mode); });
}

}  // namespace Engine
