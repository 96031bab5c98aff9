/*
 * Connects the public asset functions and references to the AssetStore of the running program, and
 * registers the loaders for JSON and plain text. References load through the store and keep the
 * slot that it hands out.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/asset_type.h"
#include "engine/assets/files.h"
#include "engine/data/fields.h"

namespace Engine {
namespace {

const AssetType<Json> jsonAssetType([](const AssetData& data) { return std::make_shared<Json>(data.ReadJson()); });

const AssetType<TextAsset> textAssetType([](const AssetData& data) {
    // Copies the text, because the view is valid only as long as the record holds the bundle.
    return std::make_shared<TextAsset>(std::string(data.Bytes));
});

}  // namespace

Json AssetData::ReadJson() const {
    return Json::Parse(Bytes);
}

void AssetData::ReleaseBytes() const {
    ReleaseBytesBefore(Bytes.size());
}

void AssetData::ReleaseBytesBefore(size_t count) const {
    if (Bundle) {
        // The call to substr cuts the count to the length of Bytes, so a larger count passes on no
        // more than this asset's range.
        Bundle->ReleasePages(Bytes.substr(0, count));
    }
}

// An empty key gives null, while a key that the catalog lacks makes the store throw.
const void* AssetReference::Load(TypeId type) const {
    if (_key.empty()) {
        return nullptr;
    }
    _slot = Runtime::Get<AssetStore>().Load(type, _key);
    return _slot->get();
}

const void* AssetReference::Require(TypeId type) const {
    const void* asset = Find(type);
    if (!asset) {
        throw AssetError("An empty reference to a " + std::string(type->Name) + " is used");
    }
    return asset;
}

std::string AssetCodec::ReadKey(TypeId type, const Json& json, FieldContext& context) {
    std::string key;
    ReadJson(key, json, context);
    // An empty key is a valid empty reference. Without strictness an unknown key passes here and
    // fails only when it is loaded. The catalog is what counts, so an asset still to be downloaded
    // passes too.
    if (context.IsStrict() && !key.empty() && !Assets::Exists(type, key)) {
        context.Fail("there is no " + std::string(type->Name) + " \"" + key + "\"");
    }
    return key;
}

Json AssetCodec::Write(const AssetReference& asset, FieldContext&) {
    return asset.GetKey();
}

bool Assets::Exists(TypeId type, std::string_view key) {
    return Runtime::Get<AssetStore>().GetCatalog().FindAsset(type->Name, key) != nullptr;
}

std::vector<std::string> Assets::GetKeys(TypeId type, std::string_view prefix) {
    return Runtime::Get<AssetStore>().GetCatalog().GetKeys(type->Name, prefix);
}

void Assets::ReleaseUnused() {
    Runtime::Get<AssetStore>().ReleaseUnused();
}

void Assets::ReleaseFilePages() {
    Runtime::Get<AssetStore>().ReleaseFilePages();
}

}  // namespace Engine
