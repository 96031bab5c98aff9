/*
 * Turns one interstitial or rewarded request into either a complete ad with its images loaded or a
 * close reason. Each request lives in a shared Request record that travels through a chain of
 * callbacks: user refresh, ad request, icon, then either end card and video or the static image.
 * The steps run one after another, and each relies on what the earlier ones stored in the record.
 * Finish and Fail are the two exits, and a flag in the record lets the first of them answer and
 * silences later ones. The helpers at the end pick the urls out of the answer and insist on
 * exactly one entry per array.
 */
#include "ads/network/epom/epom_service_manager.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/cache/cached_request_manager.h"
#include "ads/network/cache/sprite_utils.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/user/user_detector.h"
#include "engine/data/enum.h"
#include "engine/data/strings.h"

namespace Torvane {

/// What one ad request gathers from step to step.
struct EpomServiceManager::Request {
    // Kept for the whole chain: later steps read the timer, the ad type and the placement from
    // here after the request has been sent.
    AdRequestData Data;
    // Called by Fail, whereas OnCompleteAdReady is called by Finish. One request leads to at most
    // one of the two.
    AdFinishCallback OnAdError;
    CompleteAdResponseCallback OnCompleteAdReady;
    // Starts when the record is created, so the full time includes the user refresh that precedes
    // the ad request.
    RequestTimer::Stopwatch Stopwatch = RequestTimer::StartNew();
    // The network's answer. Fail attaches it to the error data, and Finish takes the request url
    // from it.
    AdResponse Response;
    // The record's own copy of the parsed ad, since the payload is only lent for the duration of
    // the callback.
    Epom::EpomResponse Ad;
    std::string IconUrl;
    std::string ImpressionUrl;
    // Set only after the end card's texture has loaded. It stays empty for static ads and for
    // videos shown without a card.
    std::string EndCardUrl;
    std::string VideoUrl;
    // Filled for static ads alone. For a video ad the image array supplies the end card instead.
    std::string ImageUrl;
    Engine::Asset<Engine::Sprite> Icon;
    // Left empty when a video ad has no usable end card, which does not stop the ad.
    Engine::Asset<Engine::Sprite> EndCard;
    /// Guards the rule of exactly one callback per request.
    bool IsAnswered = false;
};

namespace {

// Flattens an absent text to "", since the finished response and the log arguments use plain
// strings.
std::string TextOrEmpty(const std::optional<std::string>& text) {
    return text.value_or("");
}

}  // namespace

EpomServiceManager::EpomServiceManager(const AdCommonSettings& commonSettings, UserDetector& userDetector,
                                       IRequestManager& requestManager, CachedRequestManager& cachedRequestManager)
    : _commonSettings(commonSettings),
      _userDetector(userDetector),
      _requestManager(requestManager),
      _cachedRequestManager(cachedRequestManager) {}

// Differs from the rewarded entry point in the ad type name and the IsRewardedAd flag; both then
// take the same path through Process.
void EpomServiceManager::ProcessInterstitialAdRequest(AdRequest request, AdFinishCallback onAdError,
                                                      CompleteAdResponseCallback onCompleteAdReady) {
    Process("ProcessInterstitialAdRequest",
            {.AdType = std::string(Engine::EnumName(AdRequestType::Interstitial)),
             .PlacementName = request.PlacementName,
             .IsRewardedAd = false,
             .RequestTimer = request.RequestTimer},
            std::move(onAdError), std::move(onCompleteAdReady));
}

void EpomServiceManager::ProcessRewardedAdRequest(AdRequest request, AdFinishCallback onAdError,
                                                  CompleteAdResponseCallback onCompleteAdReady) {
    Process("ProcessRewardedAdRequest",
            {.AdType = std::string(Engine::EnumName(AdRequestType::RewardedVideo)),
             .PlacementName = request.PlacementName,
             .IsRewardedAd = true,
             .RequestTimer = request.RequestTimer},
            std::move(onAdError), std::move(onCompleteAdReady));
}

// Tests presence and blankness, not syntax: an absent url and "  " are refused, while "abc"
// passes.
bool EpomServiceManager::IsValidUrl(const std::optional<std::string>& url) {
    return url && !Engine::IsBlank(*url);
}

// Returns once the chain has been started, so the "finished" log line says nothing about the ad
// itself. The result arrives through one of the two callbacks.
void EpomServiceManager::Process(const std::string& operation, AdRequestData data, AdFinishCallback onAdError,
                                 CompleteAdResponseCallback onCompleteAdReady) {
    _commonSettings.Log(LogType::Log, "Torvane.EpomServiceManager." + operation + ": started");
    // Shared ownership keeps the record alive for as long as some pending callback holds it. The
    // manager is captured as a plain this, so it has to outlive the chain.
    const auto request = std::make_shared<Request>();
    request->Data = std::move(data);
    request->OnAdError = std::move(onAdError);
    request->OnCompleteAdReady = std::move(onCompleteAdReady);
    // Gives the stored response the request's identity until OnAdRequestDone replaces it as a
    // whole.
    request->Response = {.AdType = request->Data.AdType,
                         .PlacementName = request->Data.PlacementName,
                         .IsRewardedAd = request->Data.IsRewardedAd,
                         .RequestInfo = {.RequestTimer = request->Data.RequestTimer}};
    // The ad request is sent from the refresh callback, so that it goes out after the user data
    // has been refreshed.
    _userDetector.Refresh([this, request] {
        // Data is passed by value here, which leaves the record's own copy intact for the later
        // steps.
        _requestManager.SendRequest(request->Data,
                                    [this, request](const AdResponse& response, const std::any& payload) {
                                        OnAdRequestDone(request, response, payload);
                                    });
    });
    _commonSettings.Log(LogType::Log, "Torvane.EpomServiceManager." + operation + ": finished");
}

// Sorts the answer by status and accepts the payload only if it has the expected type. Empty
// becomes NotAvailable, while Error becomes Error_ErrorResponse.
void EpomServiceManager::OnAdRequestDone(const std::shared_ptr<Request>& request, const AdResponse& response,
                                         const std::any& payload) {
    // Stored before the checks because Fail builds its error data from this field.
    request->Response = response;
    if (response.Status == ResponseStatus::Empty) {
        _commonSettings.Log(LogType::Warning, "Torvane.EpomServiceManager.OnAdRequestDone: empty response");
        Fail(request, CloseReason::NotAvailable);
        return;
    }
    if (response.Status == ResponseStatus::Error) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.EpomServiceManager.OnAdRequestDone: error response status: {0}",
                                  {response.Status});
        Fail(request, CloseReason::Error_ErrorResponse);
        return;
    }
    // The pointer form of any_cast gives null for an empty payload or another type, where the
    // reference form would throw.
    const auto* ad = std::any_cast<Epom::EpomResponse>(&payload);
    if (!ad) {
        // An empty std::any reports the type void, so "null" is logged in its place.
        const std::string typeName = payload.has_value() ? payload.type().name() : "null";
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.EpomServiceManager.OnAdRequestDone: unexpected invalid type passed: {0}",
                                  {typeName});
        Fail(request, CloseReason::Error_InvalidResponse);
        return;
    }
    request->Ad = *ad;
    OnCommonAdRequestDone(request);
}

// Checks what both kinds of ad need before anything is downloaded: some media, an icon and an
// impression beacon.
void EpomServiceManager::OnCommonAdRequestDone(const std::shared_ptr<Request>& request) {
    const Epom::EpomResponse& ad = request->Ad;
    // This tests only whether the arrays are present. An empty Videos array passes and is refused
    // later by the count check in SingleEntry.
    if (!ad.Videos && !ad.Images) {
        _commonSettings.Log(LogType::Error, "Torvane.EpomServiceManager.OnCommonAdRequestDone: no videos or images");
        Fail(request, CloseReason::Error_InvalidResponse);
        return;
    }
    const std::optional<std::string> iconUrl = TryGetIconUrl(ad);
    // The beacon is looked up only if the icon is valid, so an answer with both faulty logs the
    // details of the icon alone.
    const std::optional<std::string> impressionUrl = iconUrl ? TryGetImpressionBeacon(ad) : std::nullopt;
    if (!iconUrl || !impressionUrl) {
        _commonSettings.Log(LogType::Error,
                            "Torvane.EpomServiceManager.OnCommonAdRequestDone: invalid icon or impression beacon");
        Fail(request, CloseReason::Error_InvalidResponse);
        return;
    }
    request->IconUrl = *iconUrl;
    request->ImpressionUrl = *impressionUrl;
    TryLoadIcon(request);
}

// The icon is loaded first because both kinds of ad carry it in their metadata. Without it the
// request fails, in contrast to a missing end card.
void EpomServiceManager::TryLoadIcon(const std::shared_ptr<Request>& request) {
    _commonSettings.LogFormat(LogType::Log, "Torvane.EpomServiceManager.TryLoadIcon: start to load '{0}'",
                              {request->IconUrl});
    _cachedRequestManager.LoadIconWithCache(
        request->IconUrl, request->Data.RequestTimer, [this, request](Engine::Asset<Engine::Sprite> texture) {
            if (!texture) {
                _commonSettings.LogFormat(
                    LogType::Error, "Torvane.EpomServiceManager.LoadIconTexture: failed to load texture from '{0}'",
                    {request->IconUrl});
                Fail(request, CloseReason::Error_AppIconRequestError);
                return;
            }
            // Stored before the chain goes on, since Finish copies the icon from the record.
            request->Icon = SpriteUtils::CreateSpriteFromTexture(texture);
            // Videos take precedence. With both arrays present the ad is a video and the image
            // becomes its end card; with Images alone the image is the ad itself.
            if (request->Ad.Videos) {
                TryLoadEndCard(request);
            } else {
                TryLoadStaticAd(request);
            }
        });
}

// The end card is optional. With no usable url, or after a failed load, the chain still goes on to
// OnVideoAdReady.
void EpomServiceManager::TryLoadEndCard(const std::shared_ptr<Request>& request) {
    const std::optional<std::string> endCardUrl = TryGetEndCardUrl(request->Ad);
    if (!endCardUrl) {
        OnVideoAdReady(request);
        return;
    }
    _commonSettings.LogFormat(LogType::Log, "Torvane.EpomServiceManager.TryLoadEndCard: start to load '{0}'",
                              {*endCardUrl});
    // The lambda takes its own copy of the url, because the local optional is gone by the time a
    // later callback runs.
    _cachedRequestManager.LoadEndCardWithCache(
        *endCardUrl, request->Data.RequestTimer,
        [this, request, endCardUrl = *endCardUrl](Engine::Asset<Engine::Sprite> texture) {
            if (texture) {
                _commonSettings.LogFormat(
                    LogType::Log, "Torvane.EpomServiceManager.TryLoadEndCard: texture loaded from '{0}'", {endCardUrl});
                // Sprite and url are set together, so the response names an end card only when
                // there is an image for it.
                request->EndCard = SpriteUtils::CreateSpriteFromTexture(texture);
                request->EndCardUrl = endCardUrl;
            } else {
                _commonSettings.LogFormat(
                    LogType::Error, "Torvane.EpomServiceManager.TryLoadEndCard: failed to load texture from '{0}'",
                    {endCardUrl});
            }
            OnVideoAdReady(request);
        });
}

// The video url is checked here, after the icon and end card steps. An array with zero or two
// videos therefore fails the request at this late point. The video itself is not loaded; only its
// url is passed on.
void EpomServiceManager::OnVideoAdReady(const std::shared_ptr<Request>& request) {
    const std::optional<std::string> videoUrl = TryGetVideoUrl(request->Ad);
    if (!videoUrl) {
        _commonSettings.Log(LogType::Error, "Torvane.EpomServiceManager.OnVideoAdReady: invalid video url");
        Fail(request, CloseReason::Error_InvalidResponse);
        return;
    }
    _commonSettings.Log(LogType::Log, "Torvane.EpomServiceManager.OnVideoAdReady: ad is valid");
    request->VideoUrl = *videoUrl;
    AdUnit unit;
    unit.VideoAd = VideoAdUnit{.VideoUrl = *videoUrl};
    // Wraps an empty sprite when no end card was loaded, so the unit has an EndCard entry either
    // way.
    unit.EndCard = StaticAdUnit{request->EndCard};
    Finish(request, std::move(unit));
}

// Unlike the end card, the image is the whole ad here, so a missing url or a failed load ends the
// request.
void EpomServiceManager::TryLoadStaticAd(const std::shared_ptr<Request>& request) {
    const std::optional<std::string> imageUrl = TryGetImageUrl(request->Ad);
    if (!imageUrl) {
        _commonSettings.Log(LogType::Error, "Torvane.EpomServiceManager.OnStaticAdReady: invalid static ad url");
        Fail(request, CloseReason::Error_InvalidResponse);
        return;
    }
    _commonSettings.Log(LogType::Log, "Torvane.EpomServiceManager.OnStaticAdReady: ad is valid");
    _commonSettings.LogFormat(LogType::Log, "Torvane.EpomServiceManager.TryLoadStaticAd: start to load '{0}'",
                              {*imageUrl});
    // Saved before the load starts, since the callback reads it for its log lines and Finish
    // reports it as StaticAdUrl.
    request->ImageUrl = *imageUrl;
    _cachedRequestManager.LoadStaticAdWithCache(
        *imageUrl, request->Data.RequestTimer, [this, request](Engine::Asset<Engine::Sprite> texture) {
            if (!texture) {
                _commonSettings.LogFormat(
                    LogType::Error, "Torvane.EpomServiceManager.LoadStaticAdTexture: failed to load texture from '{0}'",
                    {request->ImageUrl});
                Fail(request, CloseReason::Error_InvalidResponse);
                return;
            }
            _commonSettings.LogFormat(LogType::Log,
                                      "Torvane.EpomServiceManager.TryLoadStaticAd: texture loaded from '{0}'",
                                      {request->ImageUrl});
            AdUnit unit;
            unit.StaticAd = StaticAdUnit{SpriteUtils::CreateSpriteFromTexture(texture)};
            // An end card entry without a sprite: a static ad has no separate card.
            unit.EndCard = StaticAdUnit{};
            Finish(request, std::move(unit));
        });
}

// Completes the unit with the data common to both kinds of ad and delivers it. The caller has
// already set the parts that depend on the kind.
void EpomServiceManager::Finish(const std::shared_ptr<Request>& request, AdUnit unit) {
    // Marks the request as answered and tests the old value in one step. A second arrival, by way
    // of Finish or Fail, sees true and returns without a callback.
    if (std::exchange(request->IsAnswered, true)) {
        return;
    }
    const Epom::EpomResponse& ad = request->Ad;
    // Has to happen before the unit is moved into the response below.
    unit.AppMetadata = {TextOrEmpty(ad.Title), TextOrEmpty(ad.Description), request->Icon};
    const auto& customization = ad.Customization;
    // Optional texts arrive as "" when the service left them out. PlacementId is a plain number
    // with the default 0, so a missing one is reported as "0".
    CompleteAdResponse response{
        .AdType = request->Data.AdType,
        .PlacementName = request->Data.PlacementName,
        .IsRewardedAd = request->Data.IsRewardedAd,
        .AdUnit = std::move(unit),
        .RedirectUrl = customization ? TextOrEmpty(customization->RedirectUrl) : "",
        .CustomCreativeId = "",
        .AppIconUrl = request->IconUrl,
        .StaticAdUrl = request->ImageUrl,
        .EndCardUrl = request->EndCardUrl,
        .IsCached = false,
        .ImpressionUrl = request->ImpressionUrl,
        .ClickUrl = TextOrEmpty(ad.ClickUrl),
        .AdCompanyId = customization ? TextOrEmpty(customization->CampaignName) : "",
        .AdUnitId = customization ? TextOrEmpty(customization->AdId) : "",
        .RequestUrl = request->Response.RequestInfo.Url,
        .PlacementId = std::to_string(ad.PlacementId),
    };
    // Recorded on success only, so failed requests contribute no full time. It is taken before the
    // callback, which keeps the receiver's work out of the measurement.
    if (request->Data.RequestTimer) {
        request->Data.RequestTimer->Record("full_request_time", request->Stopwatch);
    }
    request->OnCompleteAdReady(response);
}

// The error counterpart of Finish, sharing its flag. The method is const because what it changes
// is the record, not the manager.
void EpomServiceManager::Fail(const std::shared_ptr<Request>& request, CloseReason reason) const {
    if (std::exchange(request->IsAnswered, true)) {
        return;
    }
    request->OnAdError(reason, AdData::ErrorWithResponse(request->Response));
}

namespace {

/// The single entry of a media array, or why there is none.
template <class Entry>
const Entry* SingleEntry(const AdCommonSettings& settings, const std::optional<std::vector<Entry>>& entries,
                         const std::string& operation, const std::string& what, LogType logType,
                         LogType absentLogType) {
    const std::string prefix = "Torvane.EpomServiceManager." + operation + ": ";
    // Absence has its own log level because for some callers, such as the end card lookup, it is
    // an ordinary case.
    if (!entries) {
        settings.Log(absentLogType, prefix + "null " + what + " array found in response");
        return nullptr;
    }
    // Zero entries and two entries are both refused; there is no picking of a first one among
    // several.
    if (entries->size() != 1) {
        settings.LogFormat(logType, prefix + "invalid " + what + " count {0} found in response", {entries->size()});
        return nullptr;
    }
    // Points into the caller's response, so it is valid only while that response lives.
    return &entries->front();
}

// Adds the url check to SingleEntry and returns a copy of the url. The log levels default to
// Error, which suits the urls an ad cannot do without.
template <class Entry>
std::optional<std::string> SingleUrl(const AdCommonSettings& settings, const std::optional<std::vector<Entry>>& entries,
                                     const std::string& operation, const std::string& what,
                                     LogType logType = LogType::Error, LogType absentLogType = LogType::Error) {
    const Entry* entry = SingleEntry(settings, entries, operation, what, logType, absentLogType);
    if (!entry) {
        return std::nullopt;
    }
    if (!EpomServiceManager::IsValidUrl(entry->Url)) {
        settings.LogFormat(
            logType, "Torvane.EpomServiceManager." + operation + ": invalid " + what + " url '{0}' found in response",
            {TextOrEmpty(entry->Url)});
        return std::nullopt;
    }
    return entry->Url;
}

}  // namespace

std::optional<std::string> EpomServiceManager::TryGetIconUrl(const Epom::EpomResponse& response) const {
    return SingleUrl(_commonSettings, response.Icons, "TryGetIconUrl", "icon");
}

// Uses SingleEntry directly instead of SingleUrl, because the beacon's type has to be checked
// between the count and the url.
std::optional<std::string> EpomServiceManager::TryGetImpressionBeacon(const Epom::EpomResponse& response) const {
    const Epom::Beacon* beacon = SingleEntry(_commonSettings, response.Beacons, "TryGetImpressionBeacon", "beacon",
                                             LogType::Error, LogType::Error);
    if (!beacon) {
        return std::nullopt;
    }
    // An exact match is needed: "Impression" or a missing type is refused, and the icon is then
    // not loaded.
    if (beacon->Type != "impression") {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.EpomServiceManager.TryGetImpressionBeacon: invalid beacon type '{0}' found in response",
            {TextOrEmpty(beacon->Type)});
        return std::nullopt;
    }
    if (!IsValidUrl(beacon->Url)) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.EpomServiceManager.TryGetImpressionBeacon: invalid impression beacon url '{0}' found in response",
            {TextOrEmpty(beacon->Url)});
        return std::nullopt;
    }
    return beacon->Url;
}

std::optional<std::string> EpomServiceManager::TryGetVideoUrl(const Epom::EpomResponse& response) const {
    return SingleUrl(_commonSettings, response.Videos, "TryGetVideoUrl", "video");
}

// Reads the same array as TryGetEndCardUrl, but here the image is the ad itself, so problems are
// logged as errors.
std::optional<std::string> EpomServiceManager::TryGetImageUrl(const Epom::EpomResponse& response) const {
    return SingleUrl(_commonSettings, response.Images, "TryGetImageUrl", "image");
}

std::optional<std::string> EpomServiceManager::TryGetEndCardUrl(const Epom::EpomResponse& response) const {
    // The levels are lowered because a video ad can do without a card: an absent array is a plain
    // log entry, and a wrong count or a blank url is a warning.
    return SingleUrl(_commonSettings, response.Images, "TryGetEndCardUrl", "image", LogType::Warning, LogType::Log);
}

}  // namespace Torvane
