#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/type_id.h"

namespace Engine {

class Json;
class MappedFile;

/// What an importer stored for one asset.
struct AssetData {
    std::string Key;
    /// Mapped from the bundle's file, so it costs no memory until it is read. Valid while a copy of this record lives.
    std::string_view Bytes;
    std::shared_ptr<const MappedFile> Bundle;

    /// The tree of an asset that was stored as one.
    Json ReadJson() const;
    /// Lets the system take back the memory of `Bytes` once they are read into a form of their own; should they be
    /// read again, they come from the file anew.
    void ReleaseBytes() const;
    /// The same for the first `count` bytes, those that a stream has read.
    void ReleaseBytesBefore(size_t count) const;
};

using AssetLoader = std::function<std::shared_ptr<const void>(const AssetData&)>;

void RegisterAssetType(TypeId type, AssetLoader loader);

/// Tells the engine how to make a `T` from its baked form. One constant in the type's own source file:
///
///     const AssetType<AudioClip> audioClipType;                   // calls AudioClip(const AssetData&)
///     const AssetType<Figure> figureType(&ReadFigure);            // shared_ptr<Figure> ReadFigure(const AssetData&)
///
/// A loader runs on the main thread, may load other assets, and throws when the data is bad.
template <class T>
class AssetType {
public:
    AssetType() : AssetType([](const AssetData& data) { return std::make_shared<T>(data); }) {}
    explicit AssetType(AssetLoader loader) { RegisterAssetType(TypeOf<T>(), std::move(loader)); }
};

}  // namespace Engine
