#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/prelude.h"
#include "engine/assets/assets.h"

namespace Game {

/// Shared assets that come with the downloadable content, by catalog key.
class IBundleProvider {
public:
    /// What a request needs to know of the asset's type.
    struct Request {
        TypeId Type;
        std::string Path;
        /// A loaded `Asset<T>`, once its bytes are on the device. Throws `AssetError` when they cannot be read.
        std::function<std::any()> Load;
        /// Null for an asset of another type.
        std::function<void(const std::any*)> Callback;
    };

    virtual ~IBundleProvider() = default;

    /// No request is still loading.
    virtual bool IsReady() const = 0;

    /// Hands the asset to the callback, at once when it has been loaded before, and an empty one when it was loaded
    /// as another type. An unknown or unreadable asset is dropped: the callback never runs.
    template <class T>
    void GetAssetFromBundleAsync(const std::string& path, std::function<void(Asset<T>)> callback) {
        RequestAsset(Request{
            .Type = TypeOf<T>(),
            .Path = path,
            .Load = [path] { return std::any(Assets::Load<T>(path)); },
            .Callback =
                [callback = std::move(callback)](const std::any* asset) {
                    callback(asset ? std::any_cast<const Asset<T>&>(*asset) : Asset<T>());
                },
        });
    }

protected:
    virtual void RequestAsset(Request request) = 0;
};

}  // namespace Game
