#pragma once

#include <any>
#include <optional>
#include <vector>

#include "ads/network/exchange/app_metadata.h"
#include "ads/network/exchange/bid_response.h"
#include "ads/network/remote/ad_source.h"
#include "ads/network/remote/request_timer.h"

namespace Torvane {

class AdCommonSettings;
class CachedRequestManager;
class DtoFactory;
class MetadataHandler;
class VastParser;

/// The bid-exchange ad source: asks the exchange for one bid, takes the winning bid's picture or VAST video, adds the
/// advertised app's metadata and hands a complete ad to the network. It keeps nothing between requests.
class AroscopServiceManager final : public IServiceManager {
public:
    AroscopServiceManager(const AdCommonSettings& commonSettings, DtoFactory& dtoFactory,
                          IRequestManager& requestManager, CachedRequestManager& cachedRequestManager,
                          MetadataHandler& metadataHandler, const VastParser& vastParser);

    void ProcessInterstitialAdRequest(AdRequest request, AdFinishCallback onAdError,
                                      CompleteAdResponseCallback onCompleteAdReady) override;
    void ProcessRewardedAdRequest(AdRequest request, AdFinishCallback onAdError,
                                  CompleteAdResponseCallback onCompleteAdReady) override;

private:
    /// What one request carries through its steps.
    struct Flow {
        AdResponse Response;
        OpenRtb::Bid Bid;
        RequestTimer::Stopwatch Stopwatch;
        std::shared_ptr<RequestTimer> Timer;
        AdFinishCallback OnAdError;
        CompleteAdResponseCallback OnCompleteAdReady;
    };

    static Flow StartFlow(const AdRequest& request, AdFinishCallback onAdError,
                          CompleteAdResponseCallback onCompleteAdReady);
    /// Sends the bid request once the factory has built it.
    std::function<void(AdRequestData data)> SendOnceCreated(Flow flow);
    void OnAdRequestDone(const AdResponse& response, const std::any& payload, Flow flow);
    bool ValidateBidResponse(const OpenRtb::BidResponse& bidResponse) const;
    void LogNbrStatus(int nbr) const;
    const OpenRtb::Bid& SelectBid(const std::vector<OpenRtb::Bid>& bids) const;
    void OnBannerAdRequestDone(Flow flow);
    void OnVideoAdRequestDone(Flow flow);
    void LoadMetadataAndComplete(Flow flow, AdUnit adUnit, std::string staticAdUrl);
    static void Fail(const Flow& flow, CloseReason reason);

    const AdCommonSettings& _commonSettings;
    DtoFactory& _dtoFactory;
    IRequestManager& _requestManager;
    CachedRequestManager& _cachedRequestManager;
    MetadataHandler& _metadataHandler;
    const VastParser& _vastParser;
};

}  // namespace Torvane
