#include "content/bundles/common_bundle_provider_from_addressable.h"

#include "content/bundles/addressable_manager.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/async/routine.h"

namespace Game {

void CommonBundleProviderFromAddressable::Construct() {
    _addressableManager->GetAddressables().Then(this, &CommonBundleProviderFromAddressable::DownloadCommon);
}

void CommonBundleProviderFromAddressable::DownloadCommon() {
    // A failed download lets every request go on: it fails on its own, or finds its asset on the device.
    Bundles::Download({CommonLabel}).Finally(this, [promise = _promise] { promise.Resolve(); }).IgnoreRejection();
}

void CommonBundleProviderFromAddressable::RequestAsset(Request request) {
    if (const auto cached = _cachedBundleObject.find(request.Path); cached != _cachedBundleObject.end()) {
        request.Callback(cached->second.Type == request.Type ? &cached->second.Asset : nullptr);
        return;
    }
    ++_loadingOps;
    _promise.Then(this, [this, request = std::move(request)]() mutable {
        _asyncManager->StartRoutine(LoadAsset(std::move(request)).EndsWith(this));
    });
}

Routine CommonBundleProviderFromAddressable::LoadAsset(Request request) {
    if (_isDisposed || !Bundles::GetCatalog().FindAsset(request.Type->Name, request.Path)) {
        --_loadingOps;
        co_return;
    }
    const BundleDownload download = Bundles::Fetch(request.Type, request.Path, [] {});
    download.IgnoreRejection();
    co_await Until{[download] { return download.IsDone(); }};
    std::optional<std::any> asset;
    if (!_isDisposed && download.IsResolved()) {
        asset = ReadAsset(request);
    }
    // Down before the callback, which may throw.
    --_loadingOps;
    if (asset) {
        request.Callback(&*asset);
    }
}

std::optional<std::any> CommonBundleProviderFromAddressable::ReadAsset(const Request& request) {
    try {
        std::any asset = request.Load();
        _cachedBundleObject.try_emplace(request.Path, CachedAsset{request.Type, asset});
        return asset;
    } catch (const AssetError&) {
        // An asset that cannot be read is dropped like one that does not exist.
        return std::nullopt;
    }
}

}  // namespace Game
