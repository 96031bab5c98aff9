#include "ads/module/ad_unit_interstitial_handler.h"

#include "ads/common/ad_common_settings.h"

namespace Torvane {

AdUnitInterstitialHandler::AdUnitInterstitialHandler(const AdCommonSettings& commonSettings,
                                                     IInternalAdSystem& adSystem,
                                                     std::shared_ptr<const IAdUnitState> unitState,
                                                     InterstitialShowRequest request, bool isOfflineWatch,
                                                     ShowContext show)
    : _commonSettings(commonSettings),
      _adSystem(adSystem),
      _unitState(std::move(unitState)),
      _request(std::move(request)),
      _isOfflineWatch(isOfflineWatch),
      _show(std::move(show)) {}

std::optional<float> AdUnitInterstitialHandler::GetCloseAdButtonShowTimer(const AdUnit& /*adUnit*/) {
    if (_request.AsRewardedVideoFallback) {
        return _adSystem.GetCloseRewardedVideoFallbackDelay(_request.IsFallbackConfigUsed);
    }
    return _adSystem.GetCloseInterstitialButtonShowDelay(_request.IsFallbackConfigUsed);
}

float AdUnitInterstitialHandler::GetLoadingDelay(const AdUnit& /*adUnit*/) {
    return 0;
}

bool AdUnitInterstitialHandler::IsClosableByBackButton(const AdUnit& /*adUnit*/) {
    return !_request.AsRewardedVideoFallback;
}

void AdUnitInterstitialHandler::OpenAdUrl(const AdUnit& /*adUnit*/) {
    _adSystem.ConsumeAdUnit(*_unitState);
    ++_clickCount;
}

void AdUnitInterstitialHandler::OnClose(const AdUnit& /*adUnit*/, CloseReason reason) {
    // Releasing the window lets go of this handler.
    const std::shared_ptr<AdUnitInterstitialHandler> self = shared_from_this();
    const bool loadingError = IsErrorReason(reason);
    _adSystem.SendInterstitialAdClosedAnalyticsEvents(*_unitState, _clickCount, loadingError, _isOfflineWatch, _show);
    const bool withVideoFallbackReward = reason == CloseReason::Completed && _request.AsRewardedVideoFallback;
    _adSystem.CloseInterstitialWindow(_request, loadingError, withVideoFallbackReward, true);
}

void AdUnitInterstitialHandler::Release() {
    _commonSettings.Log(LogType::Log, "Torvane.AdSystem.AdWindowInterstitialHandler.Release: called");
    _adSystem.ChangeBackgroundSoundMute(false);
}

}  // namespace Torvane
