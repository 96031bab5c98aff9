#pragma once

#include <memory>

#include "ads/common/i_ad_unit_handler.h"
#include "ads/module/i_internal_ad_system.h"

namespace Torvane {

class AdCommonSettings;

/// Speaks for one of the module's own rewarded videos while the ad window shows it.
class AdUnitRewardedHandler final : public IAdUnitHandler, public std::enable_shared_from_this<AdUnitRewardedHandler> {
public:
    AdUnitRewardedHandler(const AdCommonSettings& commonSettings, IInternalAdSystem& adSystem,
                          std::shared_ptr<const IAdUnitState> unitState, EventPropertiesCallback customDataFactory,
                          RewardedShowRequest request, ShowContext show);

    /// None: the window takes the close delay from the video's length.
    std::optional<float> GetCloseAdButtonShowTimer(const AdUnit& adUnit) override;
    float GetLoadingDelay(const AdUnit& adUnit) override;
    bool IsClosableByBackButton(const AdUnit& adUnit) override;
    void OpenAdUrl(const AdUnit& adUnit) override;
    void OnClose(const AdUnit& adUnit, CloseReason reason) override;
    void Release() override;

private:
    const AdCommonSettings& _commonSettings;
    IInternalAdSystem& _adSystem;
    std::shared_ptr<const IAdUnitState> _unitState;
    EventPropertiesCallback _customDataFactory;
    RewardedShowRequest _request;
    ShowContext _show;
    int _clickCount = 0;
};

}  // namespace Torvane
