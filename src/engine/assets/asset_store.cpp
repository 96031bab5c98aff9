/*
 * Turns a type and key into a loaded asset. The catalog gives the bundle and the byte range, the
 * bundle is mapped from the shipped, mounted or cached folder, and the loader registered for the
 * type builds the asset from those bytes. Slots and open files are kept in maps, so later requests
 * share them until they are released or found to be gone from the cache.
 */
#include "engine/assets/asset_store.h"

#include <fmt/format.h>

#include "engine/assets/asset_type.h"
#include "engine/assets/assets.h"
#include "engine/assets/downloads/bundle_cache.h"
#include "engine/assets/files.h"
#include "engine/base/console.h"

namespace Engine {
namespace {

// The map is a static inside a function, so it exists as soon as a constant in another source file
// registers its loader, whatever order the files are initialized in.
std::map<TypeId, AssetLoader>& GetAssetLoaders() {
    static std::map<TypeId, AssetLoader> loaders;
    return loaders;
}

}  // namespace

void RegisterAssetType(TypeId type, AssetLoader loader) {
    GetAssetLoaders()[type] = std::move(loader);
}

AssetStore::AssetStore() : _shippedFolder(Runtime::Options().AssetDirectory) {
    if (_shippedFolder.empty()) {
        _shippedFolder = FindBakedFolder("assets");
    }
    _catalog = Catalog::Parse(MappedFile(_shippedFolder / Catalog::FileName).GetBytes());
}

AssetStore::~AssetStore() {
    for (auto& [name, slot] : _loaded) {
        slot->reset();
    }
}

std::shared_ptr<AssetReference::Slot> AssetStore::Load(TypeId type, const std::string& key) {
    auto name = std::pair(type, key);
    if (const auto found = _loaded.find(name); found != _loaded.end()) {
        return found->second;
    }
    // The slot enters the map only after the loader has returned, so a loader that throws leaves
    // no entry and the next call tries again.
    auto slot = std::make_shared<AssetReference::Slot>(Read(type, key));
    _loaded.emplace(std::move(name), slot);
    return slot;
}

// A use count of 1 means that the map alone holds the slot. If a figure is the only holder of a
// texture, freeing the figure brings the texture's count down to 1, and the loop goes on until a
// round frees nothing.
void AssetStore::ReleaseUnused() {
    // Assets hold other assets, so each round may free more.
    while (std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void AssetStore::ReleaseFilePages() const {
    for (const auto& [name, file] : _openFiles) {
        // OpenCached leaves a null entry for a bundle that is not in the cache.
        if (file) {
            file->ReleaseAllPages();
        }
    }
}

AssetReference::Slot AssetStore::Read(TypeId type, const std::string& key) {
    const AssetLocation& location = _catalog.RequireAsset(type->Name, key);
    const auto file = Open(*_catalog.FindBundle(location.Label));
    if (!file) {
        throw AssetError(
            fmt::format("The {} \"{}\" is in \"{}\", which is not downloaded", type->Name, key, location.Label));
    }
    const AssetData data{key, file->GetBytes().substr(location.Offset, location.Size), file};
    AssetReference::Slot asset = GetAssetLoaders().at(type)(data);
    // Most assets are made into a form of their own; those that keep reading their bytes, such as a texture for the
    // driver or a sound as it plays, read them from the file anew. Either way the pages need not stay in memory.
    data.ReleaseBytes();
    return asset;
}

std::shared_ptr<const MappedFile> AssetStore::Open(const BundleInfo& bundle) {
    // Only the cached path can return null, which stands for "not downloaded". A mounted folder
    // takes the place of the cache altogether.
    if (bundle.IsDownload && _mountedFolder.empty()) {
        return OpenCached(bundle);
    }
    auto& file = _openFiles[bundle.GetFileName()];
    if (!file) {
        file =
            std::make_shared<MappedFile>((bundle.IsDownload ? _mountedFolder : _shippedFolder) / bundle.GetFileName());
    }
    // Runs on every call, so a file of the wrong length that stays in the map is refused again the
    // next time.
    if (file->GetBytes().size() != bundle.Size) {
        throw AssetError(fmt::format("The bundle \"{}\" is damaged; install the program again", bundle.Label));
    }
    return file;
}

std::shared_ptr<const MappedFile> AssetStore::OpenCached(const BundleInfo& bundle) {
    const std::filesystem::path path = BundleCache::GetPath(bundle.Label, bundle.Hash);
    // This is a reference into the map, so each reset below also clears the kept entry.
    auto& file = _openFiles[bundle.GetFileName()];
    // The disk is asked on every call, so a bundle removed from the cache counts as missing even
    // while it is still mapped. The hash is computed only when the file is opened.
    if (std::error_code unreadable; !std::filesystem::is_regular_file(path, unreadable)) {
        file.reset();
    } else if (!file) {
        file = std::make_shared<MappedFile>(path);
        if (HashContent(file->GetBytes()) != bundle.Hash) {
            Console::Warning(fmt::format("The cached bundle \"{}\" is damaged and is dropped", bundle.Label));
            BundleCache::Remove(bundle.Label, bundle.Hash);
            file.reset();
        }
    }
    return file;
}

}  // namespace Engine
