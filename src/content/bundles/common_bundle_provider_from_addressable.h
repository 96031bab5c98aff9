#pragma once

#include <map>

#include "content/bundles/bundle_provider.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Game {

class AddressableManager;
class AsyncManager;

/// Fetches the shared content of the label "Common" once the downloadable content has started, then serves assets
/// of the content by key and keeps each in memory for the rest of the run. Requests made before that wait; while any
/// request loads, a scene switch keeps the screen covered.
class CommonBundleProviderFromAddressable final : public Service,
                                                  public IBundleProvider,
                                                  public IInitializable,
                                                  public IDisposable {
public:
    static constexpr char CommonLabel[] = "Common";

    bool IsReady() const override { return _loadingOps == 0; }

    void Initialize() override {}
    /// Loads still running end without calling back.
    void Dispose() override { _isDisposed = true; }

protected:
    void RequestAsset(Request request) override;

private:
    struct CachedAsset {
        TypeId Type;
        std::any Asset;
    };

    void Construct() override;
    void DownloadCommon();
    Routine LoadAsset(Request request);
    std::optional<std::any> ReadAsset(const Request& request);

    std::map<std::string, CachedAsset> _cachedBundleObject;
    /// Requests accepted and not yet finished.
    int _loadingOps = 0;
    /// Settles when the download of the shared content has ended, however it ended.
    Promise<> _promise;
    bool _isDisposed = false;

    Inject<AsyncManager> _asyncManager;
    Inject<AddressableManager> _addressableManager;
};

}  // namespace Game
