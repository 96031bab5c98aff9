#pragma once

#include "engine/assets/downloads/bundles.h"
#include "engine/assets/templates/template.h"
#include "engine/scene/scenes.h"

namespace Engine::Scenes {

/// Loads the `SceneAsset` with that key at once; the key becomes the scene's name. When the asset is not on the device
/// it throws `AssetError`, and the old scene stays.
Scene& Load(std::string_view key, LoadMode mode = LoadMode::Single);

/// The same in a later loading phase, after downloading what the scene needs. Poll its progress, or await it.
BundleDownload LoadAsync(std::string_view key, LoadMode mode = LoadMode::Single);

}  // namespace Engine::Scenes
