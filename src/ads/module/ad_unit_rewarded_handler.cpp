#include "ads/module/ad_unit_rewarded_handler.h"

#include "ads/common/ad_common_settings.h"

namespace Torvane {

AdUnitRewardedHandler::AdUnitRewardedHandler(const AdCommonSettings& commonSettings, IInternalAdSystem& adSystem,
                                             std::shared_ptr<const IAdUnitState> unitState,
                                             EventPropertiesCallback customDataFactory, RewardedShowRequest request,
                                             ShowContext show)
    : _commonSettings(commonSettings),
      _adSystem(adSystem),
      _unitState(std::move(unitState)),
      _customDataFactory(std::move(customDataFactory)),
      _request(std::move(request)),
      _show(std::move(show)) {}

std::optional<float> AdUnitRewardedHandler::GetCloseAdButtonShowTimer(const AdUnit& /*adUnit*/) {
    return std::nullopt;
}

float AdUnitRewardedHandler::GetLoadingDelay(const AdUnit& /*adUnit*/) {
    return 0;
}

bool AdUnitRewardedHandler::IsClosableByBackButton(const AdUnit& /*adUnit*/) {
    return false;
}

void AdUnitRewardedHandler::OpenAdUrl(const AdUnit& /*adUnit*/) {
    _adSystem.ConsumeAdUnit(*_unitState);
    ++_clickCount;
}

void AdUnitRewardedHandler::OnClose(const AdUnit& /*adUnit*/, CloseReason reason) {
    // Releasing the window lets go of this handler.
    const std::shared_ptr<AdUnitRewardedHandler> self = shared_from_this();
    const bool loadingError = IsErrorReason(reason);
    const Engine::Json customData = _customDataFactory();
    _adSystem.SendRewardedClosedAnalyticsEvents(*_unitState, _clickCount, customData, loadingError, _show);
    _adSystem.CloseRewardedWindow(_request, reason == CloseReason::Completed, loadingError, true);
}

void AdUnitRewardedHandler::Release() {
    _commonSettings.Log(LogType::Log, "Torvane.AdSystem.AdWindowRewardedHandler.Release: called");
    _adSystem.ChangeBackgroundSoundMute(false);
}

}  // namespace Torvane
