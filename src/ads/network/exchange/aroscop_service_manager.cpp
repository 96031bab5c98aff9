/*
 * Runs one ad request as a chain of callbacks: build the request data, send it, check the
 * response, pick a bid, load the banner picture or parse the video markup, fetch the metadata,
 * then report. A Flow is copied or moved from step to step and holds the state of that one
 * request, so several requests can be under way without sharing any. The steps shown end in either
 * OnAdError or OnCompleteAdReady. ValidateBidResponse has to come before bid selection, because
 * the later steps dereference optionals that it has checked.
 */
#include "ads/network/exchange/aroscop_service_manager.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/cache/cached_request_manager.h"
#include "ads/network/exchange/dto_factory.h"
#include "ads/network/exchange/metadata_handler.h"
#include "ads/network/exchange/vast_parser.h"
#include "engine/data/enum.h"

namespace Torvane {

using OpenRtb::Bid;
using OpenRtb::BidResponse;
using OpenRtb::CreativeFormat;
using OpenRtb::NbrMode;

namespace {

/// The no-bid reasons that only say the exchange would not serve this user; the others are faults.
constexpr int LastFaultReason = static_cast<int>(NbrMode::InvalidRequest);
// Upper end of the codes that LogNbrStatus accepts; a higher number is logged as unexpected.
constexpr int LastKnownReason = static_cast<int>(NbrMode::DailyDomainCapMet);

bool IsEmptyText(const OpenRtb::OptionalText& text) {
    return !text || text->empty();
}

}  // namespace

AroscopServiceManager::AroscopServiceManager(const AdCommonSettings& commonSettings, DtoFactory& dtoFactory,
                                             IRequestManager& requestManager,
                                             CachedRequestManager& cachedRequestManager,
                                             MetadataHandler& metadataHandler, const VastParser& vastParser)
    : _commonSettings(commonSettings),
      _dtoFactory(dtoFactory),
      _requestManager(requestManager),
      _cachedRequestManager(cachedRequestManager),
      _metadataHandler(metadataHandler),
      _vastParser(vastParser) {}

// StartFlow reads the request by reference and copies the timer, so the placement name and timer
// are still there for the factory call. The rewarded variant differs only in which factory method
// it calls.
void AroscopServiceManager::ProcessInterstitialAdRequest(AdRequest request, AdFinishCallback onAdError,
                                                         CompleteAdResponseCallback onCompleteAdReady) {
    Flow flow = StartFlow(request, std::move(onAdError), std::move(onCompleteAdReady));
    _dtoFactory.CreateInterstitialAdRequest(request.PlacementName, request.RequestTimer, SendOnceCreated(flow));
}

void AroscopServiceManager::ProcessRewardedAdRequest(AdRequest request, AdFinishCallback onAdError,
                                                     CompleteAdResponseCallback onCompleteAdReady) {
    Flow flow = StartFlow(request, std::move(onAdError), std::move(onCompleteAdReady));
    _dtoFactory.CreateRewardedAdRequest(request.PlacementName, request.RequestTimer, SendOnceCreated(flow));
}

AroscopServiceManager::Flow AroscopServiceManager::StartFlow(const AdRequest& request, AdFinishCallback onAdError,
                                                             CompleteAdResponseCallback onCompleteAdReady) {
    // The stopwatch starts before the request data is built, so the recorded time includes that
    // step. Response and Bid stay at their defaults until OnAdRequestDone fills them.
    return {.Stopwatch = RequestTimer::StartNew(),
            .Timer = request.RequestTimer,
            .OnAdError = std::move(onAdError),
            .OnCompleteAdReady = std::move(onCompleteAdReady)};
}

std::function<void(AdRequestData data)> AroscopServiceManager::SendOnceCreated(Flow flow) {
    // Both lambdas hold their own copy of the flow, since this function has returned by the time
    // they run. They also hold a plain `this`, so the manager must outlive each request it has
    // started.
    return [this, flow](AdRequestData data) {
        _requestManager.SendRequest(std::move(data), [this, flow](const AdResponse& response, const std::any& payload) {
            OnAdRequestDone(response, payload, flow);
        });
    };
}

// Passes on the response stored in the flow, so a step may call this only after OnAdRequestDone
// has stored it.
void AroscopServiceManager::Fail(const Flow& flow, CloseReason reason) {
    flow.OnAdError(reason, AdData::ErrorWithResponse(flow.Response));
}

void AroscopServiceManager::OnAdRequestDone(const AdResponse& response, const std::any& payload, Flow flow) {
    // Stored before the first check because Fail hands it to the error callback, and the finished
    // ad later takes its type, placement and URL from it.
    flow.Response = response;
    if (response.Status == ResponseStatus::Empty) {
        Fail(flow, CloseReason::NotAvailable);
        return;
    }
    if (response.Status == ResponseStatus::Error) {
        Fail(flow, CloseReason::Error_ErrorResponse);
        return;
    }
    // The pointer form of any_cast gives null for another type or an empty payload instead of
    // throwing, so a wrong payload ends as an ordinary failure.
    const auto* bidResponse = std::any_cast<BidResponse>(&payload);
    if (!bidResponse) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.AroscopServiceManager.OnAdRequestDone: invalid type passed: {0}",
                                  {std::string(payload.type().name())});
        Fail(flow, CloseReason::Error_InvalidResponse);
        return;
    }
    if (!ValidateBidResponse(*bidResponse)) {
        Fail(flow, CloseReason::Error_InvalidResponse);
        return;
    }
    // Only the first seat is used. The bid is copied into the flow because SelectBid returns a
    // reference into the payload, while the picture and metadata callbacks work from the flow.
    flow.Bid = SelectBid(*bidResponse->seatbid->front().bid);
    // Held by value, so it remains usable after the flow has been moved into one of the branches.
    const CreativeFormat format = flow.Bid.ext->creativeFormat;
    if (format == CreativeFormat::VideoAd) {
        OnVideoAdRequestDone(std::move(flow));
    } else if (format == CreativeFormat::Banner) {
        OnBannerAdRequestDone(std::move(flow));
    } else {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.AroscopServiceManager.OnAdRequestDone: invalid creative format = {0}", {format});
        Fail(flow, CloseReason::Error_InvalidCreativeFormat);
    }
}

// Returns true only if the first seat has at least one bid and each of its bids has an ext with a
// render URL and a click URL. Those are the optionals that the later steps dereference without
// asking again. Seats after the first are not looked at.
bool AroscopServiceManager::ValidateBidResponse(const BidResponse& bidResponse) const {
    const auto invalid = [this](const char* message) {
        _commonSettings.Log(LogType::Error, message);
        return false;
    };
    // The mere presence of a no-bid code rejects the response, whatever its number and even if
    // seats came with it.
    if (bidResponse.nbr) {
        LogNbrStatus(*bidResponse.nbr);
        return false;
    }
    if (!bidResponse.seatbid) {
        return invalid("Torvane.AroscopServiceManager.ValidateBidResponse: no seatbid provided");
    }
    if (bidResponse.seatbid->empty()) {
        return invalid("Torvane.AroscopServiceManager.ValidateBidResponse: empty seatbid");
    }
    const OpenRtb::OptionalList<Bid>& bids = bidResponse.seatbid->front().bid;
    if (!bids) {
        return invalid("Torvane.AroscopServiceManager.ValidateBidResponse: no bid provided");
    }
    if (bids->empty()) {
        return invalid("Torvane.AroscopServiceManager.ValidateBidResponse: empty bids");
    }
    // One incomplete bid fails the whole response, even if SelectBid would have chosen another:
    // with a complete \"video\" bid and a second bid lacking clickUrl, the result is false.
    for (const Bid& bid : *bids) {
        if (!bid.ext) {
            return invalid("Torvane.AroscopServiceManager.ValidateBidResponse: empty bid.ext");
        }
        if (IsEmptyText(bid.ext->renderUrl)) {
            return invalid("Torvane.AroscopServiceManager.ValidateBidResponse: empty bid.ext.renderUrl");
        }
        if (IsEmptyText(bid.ext->clickUrl)) {
            return invalid("Torvane.AroscopServiceManager.ValidateBidResponse: empty bid.ext.clickUrl");
        }
    }
    _commonSettings.Log(LogType::Log, "Torvane.AroscopServiceManager.ValidateBidResponse: response is valid");
    return true;
}

// Sorts the code into three cases: outside 0 to LastKnownReason is an unexpected value, up to
// LastFaultReason is an error, and the rest is a warning. It only logs; the caller has already
// decided to reject.
void AroscopServiceManager::LogNbrStatus(int nbr) const {
    if (nbr < 0 || nbr > LastKnownReason) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.AroscopServiceManager.LogNbrStatus: unexpected value = {0}",
                                  {nbr});
        return;
    }
    if (nbr <= LastFaultReason) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.AroscopServiceManager.LogNbrStatus: reason = {0}", {nbr});
        return;
    }
    // The cast to NbrMode comes after the range check, so codes beyond the known range are logged
    // as plain numbers above.
    _commonSettings.LogFormat(LogType::Warning, "Torvane.AroscopServiceManager.LogNbrStatus: reason = {0}",
                              {static_cast<NbrMode>(nbr)});
}

// Needs a non-empty list, which ValidateBidResponse ensures, and returns a reference into it. A
// single bid is taken whatever its impid. Among several, the first with impid \"video\" wins: for
// \"banner\", \"video\", \"video\" it is the second. If none matches, the first bid is used and a
// warning logged.
const Bid& AroscopServiceManager::SelectBid(const std::vector<Bid>& bids) const {
    _commonSettings.LogFormat(LogType::Log, "Torvane.AroscopServiceManager.SelectBid: found {0} bids", {bids.size()});
    if (bids.size() == 1) {
        return bids.front();
    }
    for (const Bid& bid : bids) {
        if (bid.impid == "video") {
            _commonSettings.LogFormat(LogType::Log,
                                      "Torvane.AroscopServiceManager.SelectBid: use bid = {0} (preferred video)",
                                      {bid.id.value_or("")});
            return bid;
        }
    }
    _commonSettings.LogFormat(LogType::Warning, "Torvane.AroscopServiceManager.SelectBid: use bid = {0} (unexpected)",
                              {bids.front().id.value_or("")});
    return bids.front();
}

void AroscopServiceManager::OnBannerAdRequestDone(Flow flow) {
    const OpenRtb::BidExt& ext = *flow.Bid.ext;
    // Checked here and not in ValidateBidResponse because only a banner needs an image URL; a
    // video bid may come without one.
    if (IsEmptyText(ext.imageUrl)) {
        _commonSettings.Log(LogType::Error, "Torvane.AroscopServiceManager.OnBannerAdRequestDone: no image url");
        Fail(flow, CloseReason::Error_InvalidResponse);
        return;
    }
    // Copied out so that the callback owns its text; a reference into this function's flow would
    // dangle once the function returns.
    const std::string imageUrl = *ext.imageUrl;
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.AroscopServiceManager.OnBannerAdRequestDone: renderUrl = '{0}', clickUrl = '{1}', imageUrl = '{2}'",
        {*ext.renderUrl, *ext.clickUrl, imageUrl});
    // The lambda is mutable because it moves its captured flow onward, so it is good for one
    // successful call.
    _cachedRequestManager.LoadStaticAdWithCache(
        imageUrl, flow.Timer, [this, flow, imageUrl](Engine::Asset<Engine::Sprite> picture) mutable {
            if (!picture) {
                Fail(flow, CloseReason::Error_InvalidResponse);
                return;
            }
            AdUnit adUnit{.StaticAd = StaticAdUnit{.Sprite = std::move(picture)}, .EndCard = StaticAdUnit{}};
            // The image URL goes along to become the finished ad's StaticAdUrl.
            LoadMetadataAndComplete(std::move(flow), std::move(adUnit), imageUrl);
        });
}

void AroscopServiceManager::OnVideoAdRequestDone(Flow flow) {
    // The markup is parsed on the spot, and a layout the parser turns down ends the request before
    // any metadata is asked for.
    const std::optional<VastVideoData> video = _vastParser.TryParse(flow.Bid.adm.value_or(""));
    if (!video) {
        _commonSettings.Log(LogType::Error,
                            "Torvane.AroscopServiceManager.OnVideoAdRequestDone: unsupported VAST layout");
        Fail(flow, CloseReason::Error_InvalidResponse);
        return;
    }
    const OpenRtb::BidExt& ext = *flow.Bid.ext;
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.AroscopServiceManager.OnVideoAdRequestDone: renderUrl = '{0}', clickUrl = '{1}', videoUrl = '{2}'",
        {*ext.renderUrl, *ext.clickUrl, video->Url});
    AdUnit adUnit{.VideoAd = VideoAdUnit{.VideoUrl = video->Url}, .EndCard = StaticAdUnit{}};
    LoadMetadataAndComplete(std::move(flow), std::move(adUnit), "");
}

void AroscopServiceManager::LoadMetadataAndComplete(Flow flow, AdUnit adUnit, std::string staticAdUrl) {
    // The bid is copied, not moved, because the callback below still reads its URLs and ids from
    // the flow.
    MetadataRequest request{.Bid = flow.Bid, .RequestTimer = flow.Timer};
    _metadataHandler.TryLoadMetadata(
        std::move(request),
        [flow, adUnit, staticAdUrl](const std::optional<AdNetworkAppMetadata>& metadata, CloseReason reason) mutable {
            if (!metadata) {
                // The reason comes from the metadata handler and is passed on unchanged, unlike
                // the fixed reasons of the earlier steps.
                Fail(flow, reason);
                return;
            }
            // Has to be set before the ad unit is moved into the complete response.
            adUnit.AppMetadata = metadata->StandardMetadata;
            const OpenRtb::BidExt& ext = *flow.Bid.ext;
            CompleteAdResponse complete{.AdType = flow.Response.AdType,
                                        .PlacementName = flow.Response.PlacementName,
                                        .IsRewardedAd = flow.Response.IsRewardedAd,
                                        .AdUnit = std::move(adUnit),
                                        .RedirectUrl = metadata->RedirectUrl,
                                        .CustomCreativeId = metadata->CustomCreativeId,
                                        .AppIconUrl = metadata->AppIconUrl,
                                        .StaticAdUrl = staticAdUrl,
                                        .IsCached = false,
                                        .ImpressionUrl = *ext.renderUrl,
                                        .ClickUrl = *ext.clickUrl,
                                        .AdCompanyId = flow.Bid.cid.value_or(""),
                                        .AdUnitId = flow.Bid.adid.value_or(""),
                                        .RequestUrl = flow.Response.RequestInfo.Url};
            // The timer is optional. The time is recorded before the callback runs, so the
            // receiver's own work is not counted.
            if (flow.Timer) {
                flow.Timer->Record("full_request_time", flow.Stopwatch);
            }
            flow.OnCompleteAdReady(complete);
        });
}

}  // namespace Torvane
