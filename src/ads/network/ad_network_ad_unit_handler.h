#pragma once

#include <memory>
#include <string>

#include "ads/common/i_ad_unit_handler.h"
#include "ads/network/ad_data.h"
#include "ads/network/remote/ad_records.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;
class AdWindowManager;
class AnalyticsHandler;
class IRequestManager;
class RequestTimer;

/// What one ad of the in-house network tells the ad window: its close-button delay, its click and its end, which it
/// reports to the show's finish callback and to analytics.
class AdNetworkAdUnitHandler final : public IAdUnitHandler,
                                     public std::enable_shared_from_this<AdNetworkAdUnitHandler> {
public:
    /// What one shown ad is.
    struct Ad {
        std::string PlacementName;
        bool IsRewardedAd = false;
        AdAnalyticsData AnalyticsData;
        std::string ClickTrackUrl;
        std::string RedirectUrl;
        std::string CustomCreativeId;
        bool IsFromCache = false;
        std::string PlacementId;
        std::shared_ptr<Torvane::RequestTimer> RequestTimer;
    };

    AdNetworkAdUnitHandler(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                           AdWindowManager& windowManager, AnalyticsHandler& analyticsHandler,
                           IRequestManager& requestManager, Ad ad, AdFinishCallback onAdFinish);

    /// A rewarded video's delay follows from its length; every other ad waits the interstitial's delay.
    std::optional<float> GetCloseAdButtonShowTimer(const AdUnit& adUnit) override;
    float GetLoadingDelay(const AdUnit& adUnit) override;
    bool IsClosableByBackButton(const AdUnit& adUnit) override;
    /// Reports the click and opens the advertiser's page; the ad stays open.
    void OpenAdUrl(const AdUnit& adUnit) override;
    void OnClose(const AdUnit& adUnit, CloseReason reason) override;
    void Release() override;

    /// Web and app-store links; anything else is never opened.
    static bool IsOpenableLink(const std::string& url);

private:
    void OpenRedirectUrl();
    void ReportEnd(CloseReason reason);

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AdWindowManager& _windowManager;
    AnalyticsHandler& _analyticsHandler;
    IRequestManager& _requestManager;
    Ad _ad;
    AdFinishCallback _onAdFinish;
    bool _isClicked = false;
    bool _isReleased = false;
};

}  // namespace Torvane
