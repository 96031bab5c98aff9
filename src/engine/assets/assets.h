#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// An asset that does not exist, is not on the device or cannot be read.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file taken as it stands: `assets/scripts/intro.lua` is the text asset "scripts/intro".
struct TextAsset {
    std::string Text;
};

/// Finds the assets that are on the device by type and key. `Bundles` fetches those that are not.
///
///     const Asset<Sprite> icon = Assets::Find<Sprite>("icons/" + name);   // empty when there is none
///     const Json& texts = *Assets::Load<Json>("texts/en");                // throws when there is none
namespace Assets {

bool Exists(TypeId type, std::string_view key);
std::vector<std::string> GetKeys(TypeId type, std::string_view prefix);

/// Whether the catalog lists the asset, be it on the device or still to be downloaded.
template <class T>
bool Exists(std::string_view key) {
    return Exists(TypeOf<T>(), key);
}

/// The keys that begin with `prefix`, in alphabetical order.
template <class T>
std::vector<std::string> GetKeys(std::string_view prefix = {}) {
    return GetKeys(TypeOf<T>(), prefix);
}

/// An empty reference when the catalog has no such asset.
template <class T>
Asset<T> Find(std::string_view key) {
    return Exists<T>(key) ? Asset<T>(key) : Asset<T>();
}

/// Loads the asset now, or throws `AssetError`.
template <class T>
Asset<T> Load(std::string_view key) {
    Asset<T> asset(key);
    asset.operator->();
    return asset;
}

/// Frees every loaded asset that no `Asset` holds.
void ReleaseUnused();

/// Drops from memory the pages of the bundles that reading assets brought in. A sound that plays, or a picture that
/// goes to the driver, reads its pages anew from the file.
void ReleaseFilePages();

}  // namespace Assets

}  // namespace Engine
