#pragma once

#include "ads/module/logic/ad_system_common_logic.h"

namespace Torvane {

/// The module's own interstitials: pictures or videos, from the active configuration or, as a fallback after a
/// failed show, from the shipped one.
class AdSystemInterstitialLogic final : public AdSystemCommonLogic<InterstitialConfig> {
public:
    using AdSystemCommonLogic::AdSystemCommonLogic;

    AdHistory& History() const override;
    const AdCommonRules& AdRules() const override;
    std::map<std::string, bool>& AdConfigsState() const override;
    std::shared_ptr<IAdUnitState> CreateAdUnitFromConfig(const InterstitialConfig* adConfig,
                                                         const std::string& placementName,
                                                         bool useFallbackConfigVersion) override;
    const std::vector<InterstitialConfig>& GetAdConfigs(bool useFallbackConfig) const override;
    /// Its picture is ready, or it has no video, or its video is ready.
    bool ValidateAdConfig(const InterstitialConfig& config) override;
    const char* LogicName() const override { return "AdSystemInterstitialLogic"; }
};

}  // namespace Torvane
