/*
 * Turns a bundle file, or a bundle shipped with the program, into a handle on the catalog entry of
 * the same label. LoadFromFile holds the file's bytes against the catalog and, for a downloadable
 * bundle, copies them into the content cache; LoadShipped needs the catalog alone. The finished
 * object stores just its label, so each question about scenes or assets goes back to the catalog.
 */
#include "content/packs/level_pack_bundle.h"

#include <algorithm>

#include "engine/assets/asset_type.h"
#include "engine/assets/downloads/bundle_cache.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/data/files.h"

namespace Game {

namespace {

/// Puts the bytes where the engine looks for a downloaded bundle, unless a copy of them lies there already.
bool Install(const Engine::BundleInfo& bundle, std::string_view bytes) {
    // The path depends on label and hash, so a file already there is accepted without reading it.
    const std::filesystem::path cached = Engine::BundleCache::GetPath(bundle.Label, bundle.Hash);
    std::error_code unreadable;
    // The overload with an error code does not throw: a failed lookup counts as no copy, and the
    // write is tried.
    if (std::filesystem::is_regular_file(cached, unreadable)) {
        return true;
    }
    try {
        Engine::WriteCacheFile(cached, bytes);
        return true;
    } catch (const Engine::FileError&) {
        // Makes LoadFromFile return null.
        return false;
    }
}

// An empty `type` lets assets of every type through. An asset is matched by its exact type name.
std::vector<std::string> KeysOf(const std::string& label, std::string_view type) {
    std::vector<std::string> keys;
    for (const Engine::AssetLocation& asset : Engine::Bundles::GetCatalog().GetAssetsOf(label)) {
        if (type.empty() || asset.Type == type) {
            keys.push_back(asset.Key);
        }
    }
    std::ranges::sort(keys);
    return keys;
}

}  // namespace

std::shared_ptr<const LevelPackBundle> LevelPackBundle::LoadFromFile(const std::filesystem::path& path,
                                                                     std::string label) {
    const Engine::BundleInfo* bundle = Engine::Bundles::GetCatalog().FindBundle(label);
    const std::optional<std::string> bytes = Engine::TryReadFile(path);
    // The null checks must stay in front, since the later terms dereference both. Comparing sizes
    // before hashing spares the hash for a file cut short.
    if (!bundle || !bytes || bytes->size() != bundle->Size || Engine::HashContent(*bytes) != bundle->Hash) {
        return nullptr;
    }
    if (bundle->IsDownload && !Install(*bundle, *bytes)) {
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<const LevelPackBundle>(new LevelPackBundle(std::move(label)));
}

std::shared_ptr<const LevelPackBundle> LevelPackBundle::LoadShipped(std::string label) {
    const Engine::BundleInfo* bundle = Engine::Bundles::GetCatalog().FindBundle(label);
    if (!bundle || bundle->IsDownload) {
        return nullptr;
    }
    return std::shared_ptr<const LevelPackBundle>(new LevelPackBundle(std::move(label)));
}

std::vector<std::string> LevelPackBundle::GetAllScenePaths() const {
    return KeysOf(_label, Engine::TypeOf<Engine::SceneAsset>()->Name);
}

std::vector<std::string> LevelPackBundle::GetAllAssetNames() const {
    return KeysOf(_label, {});
}

// Exact, case-sensitive match. Each call builds and sorts the whole key list, so keep the list
// when asking often.
bool LevelPackBundle::Contains(std::string_view name) const {
    return std::ranges::count(GetAllAssetNames(), name) > 0;
}

}  // namespace Game
