#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/network/epom/epom_response.h"
#include "ads/network/remote/ad_source.h"

namespace Torvane {

class AdCommonSettings;
class CachedRequestManager;
class UserDetector;

/// The network's ad source over the native-ads service: it refreshes the user, asks for an ad, checks the answer and
/// loads the icon, then the end card and video address or the static picture, and ends each request in exactly one
/// of its two callbacks.
class EpomServiceManager final : public IServiceManager {
public:
    EpomServiceManager(const AdCommonSettings& commonSettings, UserDetector& userDetector,
                       IRequestManager& requestManager, CachedRequestManager& cachedRequestManager);

    void ProcessInterstitialAdRequest(AdRequest request, AdFinishCallback onAdError,
                                      CompleteAdResponseCallback onCompleteAdReady) override;
    void ProcessRewardedAdRequest(AdRequest request, AdFinishCallback onAdError,
                                  CompleteAdResponseCallback onCompleteAdReady) override;

    /// A URL that is present and not only white space.
    static bool IsValidUrl(const std::optional<std::string>& url);

private:
    struct Request;

    void Process(const std::string& operation, AdRequestData data, AdFinishCallback onAdError,
                 CompleteAdResponseCallback onCompleteAdReady);
    void OnAdRequestDone(const std::shared_ptr<Request>& request, const AdResponse& response, const std::any& payload);
    void OnCommonAdRequestDone(const std::shared_ptr<Request>& request);
    void TryLoadIcon(const std::shared_ptr<Request>& request);
    void TryLoadEndCard(const std::shared_ptr<Request>& request);
    void OnVideoAdReady(const std::shared_ptr<Request>& request);
    void TryLoadStaticAd(const std::shared_ptr<Request>& request);
    void Finish(const std::shared_ptr<Request>& request, AdUnit unit);
    void Fail(const std::shared_ptr<Request>& request, CloseReason reason) const;

    std::optional<std::string> TryGetIconUrl(const Epom::EpomResponse& response) const;
    std::optional<std::string> TryGetImpressionBeacon(const Epom::EpomResponse& response) const;
    std::optional<std::string> TryGetVideoUrl(const Epom::EpomResponse& response) const;
    std::optional<std::string> TryGetImageUrl(const Epom::EpomResponse& response) const;
    std::optional<std::string> TryGetEndCardUrl(const Epom::EpomResponse& response) const;

    const AdCommonSettings& _commonSettings;
    UserDetector& _userDetector;
    IRequestManager& _requestManager;
    CachedRequestManager& _cachedRequestManager;
};

}  // namespace Torvane
