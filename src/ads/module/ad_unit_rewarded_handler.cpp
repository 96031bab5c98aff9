/*
 * Answers the ad window's questions about one rewarded video and, at its end, reports the watch
 * and closes the window through the facade. The back button is refused throughout, so the player
 * cannot leave the video that way. The reward depends solely on the reason that the window passes
 * to `OnClose`.
 */
#include "ads/module/ad_unit_rewarded_handler.h"

namespace Torvane {

AdUnitRewardedHandler::AdUnitRewardedHandler(const AdCommonSettings& commonSettings, IInternalAdSystem& adSystem,
                                             std::shared_ptr<const IAdUnitState> unitState,
                                             EventPropertiesCallback customDataFactory, RewardedShowRequest request,
                                             ShowContext show)
    : BaseAdUnitHandler(commonSettings, adSystem, std::move(unitState), std::move(show),
                        "Torvane.AdSystem.AdWindowRewardedHandler.Release: called"),
      _customDataFactory(std::move(customDataFactory)),
      _request(std::move(request)) {}

std::optional<float> AdUnitRewardedHandler::GetCloseAdButtonShowTimer(const AdUnit& /*adUnit*/) {
    return std::nullopt;
}

bool AdUnitRewardedHandler::IsClosableByBackButton(const AdUnit& /*adUnit*/) {
    return false;
}

void AdUnitRewardedHandler::OnClose(const AdUnit& /*adUnit*/, CloseReason reason) {
    // Releasing the window lets go of this handler.
    const std::shared_ptr<BaseAdUnitHandler> self = shared_from_this();
    const bool loadingError = IsErrorReason(reason);
    // Asked for at the close, not at the start, so the properties describe that moment. The
    // callback is called unchecked and must have a target, since an empty `std::function` throws.
    const Engine::Json customData = _customDataFactory();
    Facade.SendRewardedClosedAnalyticsEvents(*UnitState, ClickCount(), customData, loadingError, Show);
    Facade.CloseRewardedWindow(_request, reason == CloseReason::Completed, loadingError, true);
}

}  // namespace Torvane
