#pragma once

#include <memory>

#include "ads/common/i_ad_unit_handler.h"
#include "ads/module/i_internal_ad_system.h"

namespace Torvane {

class AdCommonSettings;

/// Speaks for one of the module's own interstitials while the ad window shows it.
class AdUnitInterstitialHandler final : public IAdUnitHandler,
                                        public std::enable_shared_from_this<AdUnitInterstitialHandler> {
public:
    AdUnitInterstitialHandler(const AdCommonSettings& commonSettings, IInternalAdSystem& adSystem,
                              std::shared_ptr<const IAdUnitState> unitState, InterstitialShowRequest request,
                              bool isOfflineWatch, ShowContext show);

    std::optional<float> GetCloseAdButtonShowTimer(const AdUnit& adUnit) override;
    float GetLoadingDelay(const AdUnit& adUnit) override;
    /// Not while it stands in for a rewarded video.
    bool IsClosableByBackButton(const AdUnit& adUnit) override;
    void OpenAdUrl(const AdUnit& adUnit) override;
    void OnClose(const AdUnit& adUnit, CloseReason reason) override;
    void Release() override;

private:
    const AdCommonSettings& _commonSettings;
    IInternalAdSystem& _adSystem;
    std::shared_ptr<const IAdUnitState> _unitState;
    InterstitialShowRequest _request;
    bool _isOfflineWatch;
    ShowContext _show;
    int _clickCount = 0;
};

}  // namespace Torvane
