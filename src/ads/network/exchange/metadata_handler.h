#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/common/close_reason.h"
#include "ads/network/exchange/app_metadata.h"
#include "engine/async/routine.h"
#include "engine/base/owner.h"

namespace Engine {
struct HttpResponse;
}

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AdNetworkSettings;
class CachedRequestManager;
class CdnConfigurator;
class LocalizationManager;

/// Takes the metadata on success with `Unknown`, or nothing with the reason of the failure.
using MetadataLoadedCallback =
    std::function<void(const std::optional<AdNetworkAppMetadata>& metadata, CloseReason closeReason)>;

/// Finds the app that a bid advertises in the ad CDN's app-metadata file, and loads its title, description and icon.
/// The file is downloaded at the first lookup of the run and kept; a lookup whose creative it lacks downloads it once
/// more.
///
///     metadataHandler.TryLoadMetadata({bid, timer}, [](const auto& metadata, CloseReason reason) { ... });
class MetadataHandler final : public Engine::Owner {
public:
    static constexpr const char* FileName = "appMetadata.json";
    static constexpr std::int64_t MaxFileBytes = 1 << 20;

    MetadataHandler(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                    CachedRequestManager& cachedRequestManager, AdNetworkHelper& helper,
                    LocalizationManager& localizationManager, const CdnConfigurator& cdnConfigurator);

    /// Answers exactly once, in a later frame when a download is needed.
    void TryLoadMetadata(MetadataRequest request, MetadataLoadedCallback callback);

private:
    void TryGetCreative(MetadataRequest request, bool isRetryAllowed, MetadataLoadedCallback callback);
    void TryLoadConfig(MetadataRequest request, MetadataLoadedCallback callback);
    Engine::Routine SendRequestRoutine(std::string url, MetadataRequest request, MetadataLoadedCallback callback);
    /// True once the file is kept; otherwise the callback has had its answer.
    bool HandleRequestResult(const Engine::HttpResponse& response, const MetadataLoadedCallback& callback);
    bool TryStoreConfig(const std::string& json, const MetadataLoadedCallback& callback);
    void TryLoadIcon(const AdCreativeConfig& creative, const MetadataRequest& request, MetadataLoadedCallback callback);

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    CachedRequestManager& _cachedRequestManager;
    AdNetworkHelper& _helper;
    LocalizationManager& _localizationManager;
    const CdnConfigurator& _cdnConfigurator;
    std::optional<AppMetadataConfigHolder> _config;
};

}  // namespace Torvane
