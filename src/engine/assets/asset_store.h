#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/catalog.h"
#include "engine/runtime/runtime.h"

namespace Engine {

class MappedFile;

/// Keeps the catalog, the open bundles and the loaded assets behind `Asset`, `Assets` and `Bundles`.
class AssetStore final : public Subsystem {
public:
    AssetStore();
    /// Empties every reference, so that one which outlives the run loads anew in the next.
    ~AssetStore() override;

    /// The shipped bundles, their catalog and "bundle_hashes.json".
    const std::filesystem::path& GetShippedFolder() const { return _shippedFolder; }
    const Catalog& GetCatalog() const { return _catalog; }
    void SetCatalog(Catalog catalog) { _catalog = std::move(catalog); }

    /// Takes the downloadable bundles straight from a content folder, as if all had been downloaded.
    void Mount(const std::filesystem::path& contentFolder) { _mountedFolder = contentFolder / "bundles"; }

    /// A cached bundle is checked against its hash when first asked for, and dropped if it is damaged.
    bool IsOnDevice(const BundleInfo& bundle) { return Open(bundle) != nullptr; }

    std::shared_ptr<AssetReference::Slot> Load(TypeId type, const std::string& key);
    void ReleaseUnused();
    /// Drops the bundles' pages from memory; what is read from them next comes from their files again.
    void ReleaseFilePages() const;

private:
    std::shared_ptr<const MappedFile> Open(const BundleInfo& bundle);
    std::shared_ptr<const MappedFile> OpenCached(const BundleInfo& bundle);
    AssetReference::Slot Read(TypeId type, const std::string& key);

    std::filesystem::path _shippedFolder;
    std::filesystem::path _mountedFolder;
    Catalog _catalog;
    std::map<std::string, std::shared_ptr<const MappedFile>> _openFiles;
    std::map<std::pair<TypeId, std::string>, std::shared_ptr<AssetReference::Slot>> _loaded;
};

}  // namespace Engine
