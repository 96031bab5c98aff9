/*
 * Decides whether the network may show ads and drives a show from request to closing. The
 * constructor starts the remote config load, whose answer settles the status that availability
 * checks and shows read. A show loads a window, takes a cached ad or asks the service for a live
 * one, and passes the answer to the window. Its ending travels back through nested callbacks that
 * log it, report failures, release the window and lastly call the host. Callbacks capture the
 * manager by plain pointer, so it must outlive pending loads and shows.
 */
#include "ads/network/ad_network_manager.h"

#include <memory>

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_window_manager.h"
#include "ads/common/i_ad_window.h"
#include "ads/network/ad_network_ad_unit_handler.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/analytics/analytics_handler.h"
#include "ads/network/cache/cache_manager.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/config/remote_config_loader.h"
#include "ads/network/remote/ad_source.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/state/runtime_state_manager.h"
#include "ads/network/user/user_detector.h"
#include "engine/data/enum.h"

namespace Torvane {

// What sets the two kinds of show apart, so that both share one path. Response handlers hold their
// kind by reference, possibly into a later frame, so an instance must outlive the show.
struct AdNetworkManager::AdKind {
    AdRequestType Type;
    CacheItemCategory Category;
    void (IServiceManager::*Process)(AdRequest, AdFinishCallback, CompleteAdResponseCallback);
    /// "Interstitial" or "Rewarded", as the show's log texts name their steps.
    const char* LogName;

    std::string TypeName() const { return std::string(Engine::EnumName(Type)); }
    /// "Torvane.AdNetworkManager.ShowInterstitialAd" and the step, such as "Unsafe: started".
    std::string LogText(std::string_view step) const {
        return std::string("Torvane.AdNetworkManager.Show") + LogName + "Ad" + std::string(step);
    }
};

namespace {

/// The host's callback, called at most once whatever the layers below do; a second call is logged and dropped.
AdFinishCallback CalledOnce(const AdCommonSettings& commonSettings, AdFinishCallback onAdFinish) {
    // The flag is shared because copies of the returned function end up in several layers and
    // response handlers, and all of them have to see the same ending.
    auto isCalled = std::make_shared<bool>(false);
    return [&commonSettings, isCalled, onAdFinish = std::move(onAdFinish)](CloseReason reason, const AdData& data) {
        if (*isCalled) {
            commonSettings.LogFormat(LogType::Warning,
                                     "Torvane.AdNetworkManager.ShowAd: the show has already ended, reason '{0}' is "
                                     "dropped",
                                     {std::string(Engine::EnumName(reason))});
            return;
        }
        *isCalled = true;
        // The flag is already up here, so if the host's callback throws, the error path's second
        // call is dropped and the host is not called twice.
        onAdFinish(reason, data);
    };
}

}  // namespace

// Without an available config nothing is loaded and the status stays ConfigNotYetReady; a show
// then ends with NotSupported, because ShowAdUnsafe tests the config before the status.
AdNetworkManager::AdNetworkManager(const Parts& parts) : _parts(parts) {
    if (const IpResolvedCallback& onIpResolved = _parts.Network.OnIpResolved()) {
        _parts.IpResolver.SubscribeOnIpResolved(this, onIpResolved);
    }
    // Set before the load starts: a loader that answered at once would otherwise have its result
    // overwritten.
    _parts.RuntimeState.State.Status = AdNetworkStatus::ConfigNotYetReady;
    if (_parts.Config.IsConfigAvailable()) {
        _parts.ConfigLoader.LoadRemoteConfig(
            [this](bool success, const std::optional<RemoteConfig>& config) { OnRemoteConfigReady(success, config); });
    }
}

bool AdNetworkManager::IsReadyToUse() {
    return _parts.Config.IsConfigAvailable();
}

std::string AdNetworkManager::ServiceKey() const {
    return _parts.Network.ServiceKey();
}

AdNetworkStatus AdNetworkManager::Status() const {
    return _parts.RuntimeState.State.Status;
}

// Settles the status, then refreshes the user and tries to send the initialization event. That
// attempt does not depend on the outcome, so it is also made when the config failed or turned the
// network off.
void AdNetworkManager::OnRemoteConfigReady(bool success, const std::optional<RemoteConfig>& remoteConfig) {
    const AdCommonSettings& common = _parts.Common;
    common.LogFormat(LogType::Log, "Torvane.AdNetworkManager.OnRemoteConfigReady: success = {0}, remoteConfig = {1}",
                     {success, remoteConfig.has_value()});
    _parts.RuntimeState.State.Status =
        success && remoteConfig ? DetectNetworkStatus(*remoteConfig) : AdNetworkStatus::ConfigUnavailable;
    common.LogFormat(LogType::Log, "Torvane.AdNetworkManager.OnRemoteConfigReady: networkStatus = {0}",
                     {std::string(Engine::EnumName(Status()))});
    // The id is read inside the callback, so that the event carries it as it stands after the
    // refresh.
    _parts.Users.Refresh([this] {
        const std::string& userId = _parts.Users.AdvertisingId();
        _parts.Common.LogFormat(
            LogType::Log,
            "Torvane.AdNetworkManager.OnRemoteConfigReady: detect userId = {0}, send initialization event", {userId});
        _parts.Analytics.TrySendInitializationEvent(userId);
    });
}

AdNetworkStatus AdNetworkManager::DetectNetworkStatus(const RemoteConfig& remoteConfig) {
    const AdCommonSettings& common = _parts.Common;
    if (!remoteConfig.is_enabled) {
        common.Log(LogType::Log, "Torvane.AdNetworkManager.DetectNetworkStatus: disabled by config");
        return AdNetworkStatus::DisabledByConfig;
    }
    const int sessionIndex = _parts.Analytics.CurrentSessionIndex();
    // A negative start_session turns this rule off. With start_session = 3, session indexes 0 to 2
    // are held back and index 3 is the first let through.
    if (remoteConfig.start_session >= 0 && sessionIndex < remoteConfig.start_session) {
        common.LogFormat(LogType::Log,
                         "Torvane.AdNetworkManager.DetectNetworkStatus: disabled by session (current session = {0}, "
                         "start_session = {1})",
                         {sessionIndex, remoteConfig.start_session});
        return AdNetworkStatus::DisabledBySessionLimit;
    }
    common.Log(LogType::Log, "Torvane.AdNetworkManager.DetectNetworkStatus: enabled");
    return AdNetworkStatus::Enabled;
}

// The monitor is asked only while the network is enabled; otherwise the answer is false whatever
// force says.
bool AdNetworkManager::IsServiceAvailable(bool force) {
    return Status() == AdNetworkStatus::Enabled && _parts.Monitor.IsServiceAvailable(force);
}

// Tells of cached ads only. False does not mean that a show must fail, since a show turns to the
// live service when the cache yields nothing.
bool AdNetworkManager::IsAdAvailable(CacheItemCategory category) {
    return _parts.Config.IsConfigAvailable() && Status() == AdNetworkStatus::Enabled &&
           _parts.Cache.HasCachedItem(category);
}

bool AdNetworkManager::IsInterstitialAdAvailable() {
    return IsAdAvailable(CacheItemCategory::Interstitial);
}

bool AdNetworkManager::IsRewardedAdAvailable() {
    return IsAdAvailable(CacheItemCategory::Rewarded);
}

void AdNetworkManager::RegisterIAP(double price) {
    _parts.Analytics.SendRegisterIAPEvent(price);
}

void AdNetworkManager::RegisterDLC(const std::string& id) {
    _parts.Analytics.SendRegisterDLCEvent(id);
}

void AdNetworkManager::OverrideLanguage(Engine::SystemLanguage language) {
    _parts.Localization.OverrideLanguage(language);
}

void AdNetworkManager::ShowInterstitialAd(const std::string& placementName, AdFinishCallback onAdFinish) {
    // Static because response handlers keep a reference to the kind after this call has returned;
    // a local would dangle by the time a live answer came in.
    static const AdKind kind{AdRequestType::Interstitial, CacheItemCategory::Interstitial,
                             &IServiceManager::ProcessInterstitialAdRequest, "Interstitial"};
    ShowAd(kind, placementName, std::move(onAdFinish));
}

void AdNetworkManager::ShowRewardedAd(const std::string& placementName, AdFinishCallback onAdFinish) {
    static const AdKind kind{AdRequestType::RewardedVideo, CacheItemCategory::Rewarded,
                             &IServiceManager::ProcessRewardedAdRequest, "Rewarded"};
    ShowAd(kind, placementName, std::move(onAdFinish));
}

// Outer shell of a show: a std::exception that escapes the inner steps is logged and passed on as
// Error_UnexpectedException, which reaches the host unless it has already been told of an ending.
void AdNetworkManager::ShowAd(const AdKind& kind, const std::string& placementName, AdFinishCallback onAdFinish) {
    const auto requestTimer = std::make_shared<RequestTimer>(_parts.Common);
    // Wrapped from the inside out: the host's callback, the once-only check, then logging and
    // failure reporting. The false says that no cached ad is involved yet.
    const AdFinishCallback handleErrorNoCache =
        HandleAdFinishError(false, requestTimer, CalledOnce(_parts.Common, std::move(onAdFinish)));
    try {
        ShowAdUnsafe(kind, placementName, handleErrorNoCache, requestTimer);
    } catch (const std::exception& exception) {
        _parts.Common.LogException(exception);
        // The callback may throw too, for instance from the host's own code; without this second
        // guard that exception would leave ShowAd.
        try {
            handleErrorNoCache(CloseReason::Error_UnexpectedException,
                               AdData::ErrorForPlacement(kind.TypeName(), placementName));
        } catch (const std::exception& secondException) {
            _parts.Common.LogException(secondException);
        }
    }
}

// Tests config, status and window in this order, and the first that fails ends the show with its
// own reason. While the remote config is still loading, for example, the first test passes and the
// second ends the show with DisabledByConfig.
void AdNetworkManager::ShowAdUnsafe(const AdKind& kind, const std::string& placementName,
                                    const AdFinishCallback& handleErrorNoCache,
                                    const std::shared_ptr<RequestTimer>& requestTimer) {
    const AdCommonSettings& common = _parts.Common;
    common.Log(LogType::Log, kind.LogText("Unsafe: started"));
    const AdData failure = AdData::ErrorForPlacement(kind.TypeName(), placementName);
    if (!_parts.Config.IsConfigAvailable()) {
        handleErrorNoCache(CloseReason::NotSupported, failure);
        return;
    }
    if (Status() != AdNetworkStatus::Enabled) {
        handleErrorNoCache(CloseReason::DisabledByConfig, failure);
        return;
    }
    IAdWindow* adWindow = _parts.Windows.LoadAdWindow();
    if (!adWindow) {
        handleErrorNoCache(CloseReason::Error_InvalidTemplate, failure);
        return;
    }
    common.LogFormat(LogType::Log, kind.LogText("Unsafe: placementName = '{0}'"), {placementName});
    // From here on a window is held, so the show has to end through this wrapper, which releases
    // it first. The failures above had no window to give back and used the plain callback.
    const AdFinishCallback onAdFinishWrapper = CloseWindowAndRunCallback(handleErrorNoCache);
    try {
        ShowAdInternalUnsafe(kind, placementName, requestTimer, onAdFinishWrapper, *adWindow);
    } catch (const std::exception& exception) {
        onAdFinishWrapper(CloseReason::Error_UnexpectedException, failure);
        common.LogException(exception);
    }
    common.Log(LogType::Log, kind.LogText("Unsafe: finished"));
}

// Tries the cache first and asks the service only when the cache yields nothing. The service gets
// two callbacks: the wrapper to end the show, and a response handler to carry it on.
void AdNetworkManager::ShowAdInternalUnsafe(const AdKind& kind, const std::string& placementName,
                                            const std::shared_ptr<RequestTimer>& requestTimer,
                                            const AdFinishCallback& onAdFinishWrapper, IAdWindow& adWindow) {
    const AdCommonSettings& common = _parts.Common;
    common.Log(LogType::Log, kind.LogText("InternalUnsafe: started"));
    // Comes before the cache is asked, as a cached answer may run its handler at once and go on to
    // fill this window.
    adWindow.InitLoader(common, _parts.Localization);
    const bool isCacheUsed = _parts.Cache.TryConsumeCachedItem(
        kind.Category, placementName,
        ResponseHandler(kind, placementName, true, requestTimer, onAdFinishWrapper, adWindow));
    common.LogFormat(LogType::Log, kind.LogText("InternalUnsafe: isCacheUsed = {0}"), {isCacheUsed});
    if (!isCacheUsed) {
        (_parts.Service.*kind.Process)(
            AdRequest{.PlacementName = placementName, .RequestTimer = requestTimer}, onAdFinishWrapper,
            ResponseHandler(kind, placementName, false, requestTimer, onAdFinishWrapper, adWindow));
    }
    common.Log(LogType::Log, kind.LogText("InternalUnsafe: finished"));
}

// Builds the step that takes an answer to the window. The name, timer and callback are copied in,
// while the kind and the window are held by reference and must still exist when the answer
// arrives. The cache flag only marks the failure event.
CompleteAdResponseCallback AdNetworkManager::ResponseHandler(const AdKind& kind, const std::string& placementName,
                                                             bool isCacheUsed,
                                                             std::shared_ptr<RequestTimer> requestTimer,
                                                             AdFinishCallback onAdFinishWrapper, IAdWindow& adWindow) {
    return [this, &kind, placementName, isCacheUsed, requestTimer, onAdFinishWrapper,
            &adWindow](const CompleteAdResponse& completeResponse) {
        // A live answer comes in a later frame, outside the show call's own guards.
        try {
            ShowAdUnit(completeResponse, adWindow, requestTimer,
                       HandleAdFinishError(isCacheUsed, requestTimer, onAdFinishWrapper));
        } catch (const std::exception& exception) {
            _parts.Common.LogException(exception);
            onAdFinishWrapper(CloseReason::Error_UnexpectedException,
                              AdData::ErrorForPlacement(kind.TypeName(), placementName));
        }
    };
}

// Fills the window with the ad and gives it a handler that carries the ad's data and the ending
// callback. The impression is requested first, before the window is initialised.
void AdNetworkManager::ShowAdUnit(const CompleteAdResponse& completeResponse, IAdWindow& adWindow,
                                  const std::shared_ptr<RequestTimer>& requestTimer, AdFinishCallback onAdFinish) {
    TrackImpression(completeResponse);
    // With a click URL "A" and an empty redirect, both become "A"; with a redirect "B", the
    // handler gets "A" for click tracking and "B" as the redirect.
    const std::string redirectUrl =
        completeResponse.RedirectUrl.empty() ? completeResponse.ClickUrl : completeResponse.RedirectUrl;
    _parts.Common.LogFormat(
        LogType::Log, "Torvane.AdNetworkManager.ShowAdUnit: actual URLs for click tracking = {0} and redirect = {1}",
        {completeResponse.ClickUrl, redirectUrl});
    AdNetworkAdUnitHandler::Ad ad{.PlacementName = completeResponse.PlacementName,
                                  .IsRewardedAd = completeResponse.IsRewardedAd,
                                  .AnalyticsData = {.AdType = completeResponse.AdType,
                                                    .CompanyId = completeResponse.AdCompanyId,
                                                    .AdSetId = completeResponse.AdUnitId},
                                  .ClickTrackUrl = completeResponse.ClickUrl,
                                  .RedirectUrl = redirectUrl,
                                  .CustomCreativeId = completeResponse.CustomCreativeId,
                                  .IsFromCache = completeResponse.IsCached,
                                  .PlacementId = completeResponse.PlacementId,
                                  .RequestTimer = requestTimer};
    auto handler =
        std::make_shared<AdNetworkAdUnitHandler>(_parts.Common, _parts.Network, _parts.Windows, _parts.Analytics,
                                                 _parts.Requests, std::move(ad), std::move(onAdFinish));
    // The last argument lets the window add its video preparation time to the show's timer; the
    // captured shared pointer keeps that timer alive until then.
    adWindow.Init(_parts.Common, _parts.Window, _parts.Resolution, completeResponse.AdUnit, std::move(handler),
                  _parts.Localization,
                  [requestTimer](float seconds) { requestTimer->Record("video_prepare_time", seconds); });
}

// The result is only logged: an unsuccessful impression request neither stops nor ends the show.
void AdNetworkManager::TrackImpression(const CompleteAdResponse& completeResponse) {
    const std::string url = completeResponse.ImpressionUrl;
    _parts.Requests.LoadImpressionImage(url, [this, url](bool success) {
        _parts.Common.LogFormat(LogType::Log,
                                "Torvane.AdNetworkManager.TrackImpression: impression tracked via '{0}', success = {1}",
                                {url, success});
    });
}

// Puts logging and failure reporting in front of a callback. Completed and Cancelled count as
// ordinary endings; other reasons, NotSupported and DisabledByConfig among them, are reported
// before the next callback runs.
AdFinishCallback AdNetworkManager::HandleAdFinishError(bool isCacheUsed, std::shared_ptr<RequestTimer> requestTimer,
                                                       AdFinishCallback onAdFinish) {
    return [this, isCacheUsed, requestTimer, onAdFinish](CloseReason reason, const AdData& data) {
        const std::string reasonName(Engine::EnumName(reason));
        _parts.Common.LogFormat(LogType::Log,
                                "Torvane.AdNetworkManager.HandleAdFinishError: reason = '{0}', isCacheUsed = '{1}'",
                                {reasonName, isCacheUsed});
        if (reason != CloseReason::Completed && reason != CloseReason::Cancelled) {
            ReportFailure(reason, data, isCacheUsed, requestTimer);
        }
        onAdFinish(reason, data);
    };
}

void AdNetworkManager::ReportFailure(CloseReason reason, const AdData& data, bool isCacheUsed,
                                     const std::shared_ptr<RequestTimer>& requestTimer) {
    // A report that fails must not keep the host from hearing of the end.
    try {
        _parts.Analytics.SendAdFailedEvent(
            data.AdType, std::string(Engine::EnumName(reason)),
            CompletedRequestInfo{
                .Url = data.Url, .Request = data.Request, .Response = data.Response, .RequestTimer = requestTimer},
            RequestFlags{.Background = false, .FromCache = isCacheUsed},
            ErrorDto{.ErrorName = data.ErrorName, .ErrorDetails = data.ErrorDetails});
    } catch (const std::exception& exception) {
        _parts.Common.LogException(exception);
    }
}

// Puts the window's release in front of a callback, so that a host starting another show from its
// own callback does so after this show has let go of its window.
AdFinishCallback AdNetworkManager::CloseWindowAndRunCallback(AdFinishCallback onAdFinish) {
    return [this, onAdFinish](CloseReason reason, const AdData& data) {
        _parts.Common.LogFormat(LogType::Log, "Torvane.AdNetworkManager.HandleAdFinishError: reason = '{0}'",
                                {std::string(Engine::EnumName(reason))});
        _parts.Windows.TryReleaseAdWindow();
        onAdFinish(reason, data);
    };
}

}  // namespace Torvane
