/*
 * Answers the ad window's questions about one interstitial and turns its closing into an analytics
 * report followed by a window close, both through the facade. The request, fixed at construction,
 * picks the rules: an ad standing in for a rewarded video takes another close delay, ignores the
 * back button and can earn the reward. Nothing here changes after construction except what the
 * base class tracks, such as clicks.
 */
#include "ads/module/ad_unit_interstitial_handler.h"

namespace Torvane {

AdUnitInterstitialHandler::AdUnitInterstitialHandler(const AdCommonSettings& commonSettings,
                                                     IInternalAdSystem& adSystem,
                                                     std::shared_ptr<const IAdUnitState> unitState,
                                                     InterstitialShowRequest request, bool isOfflineWatch,
                                                     ShowContext show)
    : BaseAdUnitHandler(commonSettings, adSystem, std::move(unitState), std::move(show),
                        "Torvane.AdSystem.AdWindowInterstitialHandler.Release: called"),
      _request(std::move(request)),
      _isOfflineWatch(isOfflineWatch) {}

std::optional<float> AdUnitInterstitialHandler::GetCloseAdButtonShowTimer(const AdUnit& /*adUnit*/) {
    if (_request.AsRewardedVideoFallback) {
        return Facade.GetCloseRewardedVideoFallbackDelay(_request.IsFallbackConfigUsed);
    }
    return Facade.GetCloseInterstitialButtonShowDelay(_request.IsFallbackConfigUsed);
}

bool AdUnitInterstitialHandler::IsClosableByBackButton(const AdUnit& /*adUnit*/) {
    return !_request.AsRewardedVideoFallback;
}

void AdUnitInterstitialHandler::OnClose(const AdUnit& /*adUnit*/, CloseReason reason) {
    // Releasing the window lets go of this handler.
    const std::shared_ptr<BaseAdUnitHandler> self = shared_from_this();
    const bool loadingError = IsErrorReason(reason);
    // Reported before the window is closed, with the click count as it stands at the end of the
    // show.
    Facade.SendInterstitialAdClosedAnalyticsEvents(*UnitState, ClickCount(), loadingError, _isOfflineWatch, Show);
    const bool withVideoFallbackReward = reason == CloseReason::Completed && _request.AsRewardedVideoFallback;
    Facade.CloseInterstitialWindow(_request, loadingError, withVideoFallbackReward, true);
}

}  // namespace Torvane
