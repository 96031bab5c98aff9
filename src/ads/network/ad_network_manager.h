#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/network/ad_data.h"
#include "ads/network/ad_network_status.h"
#include "ads/network/config/ad_app_config.h"
#include "ads/network/i_ad_network.h"
#include "ads/network/remote/ad_records.h"
#include "ads/network/remote/ad_source.h"
#include "engine/base/owner.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;
class AdWindowManager;
class AdWindowSettings;
class AnalyticsHandler;
class AppConfigProvider;
class CacheManager;
class IAdWindow;
class IIpResolver;
class IRequestManager;
class IServiceManager;
class IServiceMonitor;
class LocalizationManager;
class RemoteConfigLoader;
class RequestTimer;
class ResolutionProvider;
class RuntimeStateManager;
class UserDetector;
class UserIdAnalyticsTrigger;
enum class CacheItemCategory;

/// The in-house ad network as its host sees it. It decides once a run, from the remote switch, whether ads may show,
/// runs each show (a preloaded ad first, else a live request to the ad source) in the shared ad window, and ends every
/// show request with exactly one finish callback.
class AdNetworkManager final : public IAdNetwork, public Engine::Owner {
public:
    /// What the manager is built from; everything outlives it.
    struct Parts {
        const AdCommonSettings& Common;
        const AdNetworkSettings& Network;
        const AdWindowSettings& Window;
        IServiceManager& Service;
        IRequestManager& Requests;
        AdWindowManager& Windows;
        const ResolutionProvider& Resolution;
        AnalyticsHandler& Analytics;
        AppConfigProvider& Config;
        IServiceMonitor& Monitor;
        UserIdAnalyticsTrigger& UserIdTrigger;
        LocalizationManager& Localization;
        CacheManager& Cache;
        IIpResolver& IpResolver;
        RemoteConfigLoader& ConfigLoader;
        RuntimeStateManager& RuntimeState;
        UserDetector& Users;
    };

    /// Starts the remote switch's download when the platform has an app config.
    explicit AdNetworkManager(const Parts& parts);

    bool IsReadyToUse() override;
    std::string ServiceKey() const override;
    void ShowInterstitialAd(const std::string& placementName, AdFinishCallback onAdFinish) override;
    void ShowRewardedAd(const std::string& placementName, AdFinishCallback onAdFinish) override;
    bool IsServiceAvailable(bool force = false) override;
    bool IsInterstitialAdAvailable() override;
    bool IsRewardedAdAvailable() override;
    void RegisterIAP(double price) override;
    void RegisterDLC(const std::string& id) override;
    void OverrideLanguage(Engine::SystemLanguage language) override;

    AdNetworkStatus Status() const;
    /// `Enabled` unless the switch turns the network off or the session index is still below its start.
    AdNetworkStatus DetectNetworkStatus(const RemoteConfig& remoteConfig);

private:
    /// What sets an interstitial show apart from a rewarded one.
    struct AdKind;

    void OnRemoteConfigReady(bool success, const std::optional<RemoteConfig>& remoteConfig);
    void ShowAd(const AdKind& kind, const std::string& placementName, AdFinishCallback onAdFinish);
    void ShowAdUnsafe(const AdKind& kind, const std::string& placementName, const AdFinishCallback& handleErrorNoCache,
                      const std::shared_ptr<RequestTimer>& requestTimer);
    void ShowAdInternalUnsafe(const AdKind& kind, const std::string& placementName,
                              const std::shared_ptr<RequestTimer>& requestTimer,
                              const AdFinishCallback& onAdFinishWrapper, IAdWindow& adWindow);
    CompleteAdResponseCallback ResponseHandler(const AdKind& kind, const std::string& placementName, bool isCacheUsed,
                                               std::shared_ptr<RequestTimer> requestTimer,
                                               AdFinishCallback onAdFinishWrapper, IAdWindow& adWindow);
    void ShowAdUnit(const CompleteAdResponse& completeResponse, IAdWindow& adWindow,
                    const std::shared_ptr<RequestTimer>& requestTimer, AdFinishCallback onAdFinish);
    void TrackImpression(const CompleteAdResponse& completeResponse);
    AdFinishCallback HandleAdFinishError(bool isCacheUsed, std::shared_ptr<RequestTimer> requestTimer,
                                         AdFinishCallback onAdFinish);
    void ReportFailure(CloseReason reason, const AdData& data, bool isCacheUsed,
                       const std::shared_ptr<RequestTimer>& requestTimer);
    AdFinishCallback CloseWindowAndRunCallback(AdFinishCallback onAdFinish);
    bool IsAdAvailable(CacheItemCategory category);

    Parts _parts;
};

}  // namespace Torvane
