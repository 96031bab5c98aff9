#pragma once

#include "ads/module/base_ad_unit_handler.h"

namespace Torvane {

/// Speaks for one of the module's own rewarded videos while the ad window shows it.
class AdUnitRewardedHandler final : public BaseAdUnitHandler {
public:
    AdUnitRewardedHandler(const AdCommonSettings& commonSettings, IInternalAdSystem& adSystem,
                          std::shared_ptr<const IAdUnitState> unitState, EventPropertiesCallback customDataFactory,
                          RewardedShowRequest request, ShowContext show);

    /// None: the window takes the close delay from the video's length.
    std::optional<float> GetCloseAdButtonShowTimer(const AdUnit& adUnit) override;
    bool IsClosableByBackButton(const AdUnit& adUnit) override;
    void OnClose(const AdUnit& adUnit, CloseReason reason) override;

private:
    const EventPropertiesCallback _customDataFactory;
    const RewardedShowRequest _request;
};

}  // namespace Torvane
