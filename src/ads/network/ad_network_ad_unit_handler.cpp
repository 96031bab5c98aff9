/*
 * Answers the ad window's questions about one shown ad and carries its click and its end to the
 * outside. The timing queries read the ad's record and the settings. A click is remembered in
 * `_isClicked`, tracked on the server and followed by opening the redirect link; the close gives
 * the window back, calls the finish callback and then reports to analytics, both with the
 * remembered click. An instance must be owned by a `shared_ptr`, because the close takes a shared
 * reference to itself.
 */
#include "ads/network/ad_network_ad_unit_handler.h"

#include <algorithm>
#include <array>

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_window_manager.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/analytics/analytics_handler.h"
#include "ads/network/remote/ad_source.h"
#include "ads/network/remote/request_timer.h"
#include "engine/data/enum.h"
#include "engine/data/strings.h"
#include "engine/device/device.h"

namespace Torvane {

namespace {

constexpr std::array openableLinkPrefixes = {"http://",      "https://",       "market://",         "amzn://",
                                             "itms-apps://", "macappstore://", "ms-windows-store:", "steam://store/"};

}  // namespace

// The settings, managers and analytics are kept as references, so they must outlive the handler;
// the ad and the callback are moved in and belong to it.
AdNetworkAdUnitHandler::AdNetworkAdUnitHandler(const AdCommonSettings& commonSettings,
                                               const AdNetworkSettings& networkSettings, AdWindowManager& windowManager,
                                               AnalyticsHandler& analyticsHandler, IRequestManager& requestManager,
                                               Ad ad, AdFinishCallback onAdFinish)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _windowManager(windowManager),
      _analyticsHandler(analyticsHandler),
      _requestManager(requestManager),
      _ad(std::move(ad)),
      _onAdFinish(std::move(onAdFinish)) {}

std::optional<float> AdNetworkAdUnitHandler::GetCloseAdButtonShowTimer(const AdUnit& adUnit) {
    // A rewarded picture has no length to wait for, so it too gets the delay, or the player could never leave it.
    if (_ad.IsRewardedAd && adUnit.VideoAd && adUnit.VideoAd->HasVideo()) {
        // No value here means that no fixed delay applies. It takes all three conditions: a
        // rewarded ad whose `VideoAd` is missing or has no video falls through to the delay below.
        return std::nullopt;
    }
    return _networkSettings.InterstitialCloseButtonShowDelay();
}

float AdNetworkAdUnitHandler::GetLoadingDelay(const AdUnit& /*adUnit*/) {
    // The delay is the time measured under this key by the ad's request timer; an ad that came
    // without a timer reports 0.
    return _ad.RequestTimer ? _ad.RequestTimer->Get("full_request_time") : 0;
}

bool AdNetworkAdUnitHandler::IsClosableByBackButton(const AdUnit& /*adUnit*/) {
    return false;
}

bool AdNetworkAdUnitHandler::IsOpenableLink(const std::string& url) {
    const std::string lower = Engine::ToLower(url);
    return std::ranges::any_of(openableLinkPrefixes,
                               [&lower](const char* prefix) { return lower.starts_with(prefix); });
}

void AdNetworkAdUnitHandler::OpenAdUrl(const AdUnit& /*adUnit*/) {
    _commonSettings.LogFormat(LogType::Log,
                              "AdNetworkAdUnitHandler.OpenAdUrl: started (redirectUrl = '{0}', clickTrackUrl = '{1}')",
                              {_ad.RedirectUrl, _ad.ClickTrackUrl});
    // Set before anything is sent or opened, so the click counts in the close data even when the
    // link is then refused or the host's opener throws.
    _isClicked = true;
    // Without a redirect the page is the click URL itself, and opening it is the click's report.
    if (_ad.ClickTrackUrl != _ad.RedirectUrl) {
        _commonSettings.LogFormat(LogType::Log,
                                  "AdNetworkAdUnitHandler.OpenAdUrl: RequestManager.SendClickTrackingRequest = '{0}'",
                                  {_ad.ClickTrackUrl});
        // This goes out before the page is opened, and also when OpenRedirectUrl then refuses the
        // redirect: the click report does not depend on the page.
        _requestManager.SendClickTrackingRequest(_ad.ClickTrackUrl);
    }
    OpenRedirectUrl();
    _commonSettings.Log(LogType::Log, "AdNetworkAdUnitHandler.OpenAdUrl: finished");
}

void AdNetworkAdUnitHandler::OpenRedirectUrl() {
    if (!IsOpenableLink(_ad.RedirectUrl)) {
        _commonSettings.LogFormat(
            LogType::Warning, "AdNetworkAdUnitHandler.OpenAdUrl: '{0}' is no web or store link, so it is not opened",
            {_ad.RedirectUrl});
        return;
    }
    // The host's opener, when set, replaces the system's one entirely; there is no second attempt
    // with the system's opener if it fails.
    const OpenUrlCallback& customOpenUrl = _networkSettings.CustomOpenUrlMethod();
    if (!customOpenUrl) {
        _commonSettings.Log(LogType::Log, "AdNetworkAdUnitHandler.OpenAdUrl: use the system's link opener");
        Engine::Device::OpenLink(_ad.RedirectUrl);
        return;
    }
    _commonSettings.LogFormat(LogType::Log, "AdNetworkAdUnitHandler.OpenAdUrl: use CustomOpenUrlMethod = '{0}'",
                              {_ad.RedirectUrl});
    // The opener is host code, so a standard exception from it is logged and ends here; OpenAdUrl
    // still finishes and the ad stays open.
    try {
        customOpenUrl(_ad.RedirectUrl);
        _commonSettings.Log(LogType::Log, "AdNetworkAdUnitHandler.OpenAdUrl: CustomOpenUrlMethod finished");
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error,
                                  "AdNetworkAdUnitHandler.OpenAdUrl: CustomOpenUrlMethod exception = '{0}'",
                                  {std::string(exception.what())});
        _commonSettings.LogException(exception);
    }
}

void AdNetworkAdUnitHandler::OnClose(const AdUnit& adUnit, CloseReason reason) {
    // Releasing the window may let go of this handler too.
    const std::shared_ptr<AdNetworkAdUnitHandler> self = shared_from_this();
    _commonSettings.Log(LogType::Log, "AdNetworkAdUnitHandler.OnClose");
    if (!_isReleased) {
        // The flag is set before the call, so a close that arrives from inside ReleaseAdWindow
        // does not release the window again.
        _isReleased = true;
        _windowManager.ReleaseAdWindow();
    }
    // The address, request, answer and error texts stay empty here: those belong to the failure
    // forms of AdData. The creative type comes from the unit shown, the rest from the ad's record.
    const AdData data{.AdType = _ad.AnalyticsData.AdType,
                      .PlacementName = _ad.PlacementName,
                      .CompanyId = _ad.AnalyticsData.CompanyId,
                      .AdSetId = _ad.AnalyticsData.AdSetId,
                      .CreativeType = adUnit.CreativeType(),
                      .IsClicked = _isClicked};
    // The host hears of the end after the window has been released and before analytics does.
    // `self` keeps the callback and the ad's record valid through both calls.
    _onAdFinish(reason, data);
    ReportEnd(reason);
}

void AdNetworkAdUnitHandler::ReportEnd(CloseReason reason) {
    const AdAnalyticsData& analytics = _ad.AnalyticsData;
    // A cancelled ad was still shown, so it counts as watched just like a completed one; every
    // other reason goes out as a failure.
    if (reason == CloseReason::Completed || reason == CloseReason::Cancelled) {
        // An ad without a request timer sends an empty map of timings.
        _analyticsHandler.SendAdWatchedEvent(
            analytics.AdType, analytics.CompanyId, analytics.AdSetId, _ad.CustomCreativeId, _isClicked, _ad.IsFromCache,
            _ad.PlacementId, _ad.RequestTimer ? _ad.RequestTimer->Collect() : std::map<std::string, float>{});
        return;
    }
    // The failure is named after the close reason's enum name, so renaming an enum value changes
    // the text that analytics receives.
    _analyticsHandler.SendAdFailedEvent(analytics.AdType, std::string(Engine::EnumName(reason)),
                                        CompletedRequestInfo{.RequestTimer = _ad.RequestTimer},
                                        RequestFlags{.Background = false, .FromCache = _ad.IsFromCache}, std::nullopt);
}

void AdNetworkAdUnitHandler::Release() {
    _commonSettings.Log(LogType::Log, "AdNetworkAdUnitHandler.Release");
}

}  // namespace Torvane
