#pragma once

#include "ads/module/base_ad_unit_handler.h"

namespace Torvane {

/// Speaks for one of the module's own interstitials while the ad window shows it.
class AdUnitInterstitialHandler final : public BaseAdUnitHandler {
public:
    AdUnitInterstitialHandler(const AdCommonSettings& commonSettings, IInternalAdSystem& adSystem,
                              std::shared_ptr<const IAdUnitState> unitState, InterstitialShowRequest request,
                              bool isOfflineWatch, ShowContext show);

    std::optional<float> GetCloseAdButtonShowTimer(const AdUnit& adUnit) override;
    /// Not while it stands in for a rewarded video.
    bool IsClosableByBackButton(const AdUnit& adUnit) override;
    void OnClose(const AdUnit& adUnit, CloseReason reason) override;

private:
    const InterstitialShowRequest _request;
    const bool _isOfflineWatch;
};

}  // namespace Torvane
