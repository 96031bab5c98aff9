#pragma once

#include "ads/module/logic/ad_system_common_logic.h"

namespace Torvane {

/// The module's own rewarded videos, always from the active configuration. A video that failed to build stays
/// skipped for the rest of the run.
class AdSystemRewardedLogic final : public AdSystemCommonLogic<RewardedConfig> {
public:
    using AdSystemCommonLogic::AdSystemCommonLogic;

    AdHistory& History() const override;
    const AdCommonRules& AdRules() const override;
    std::map<std::string, bool>& AdConfigsState() const override;
    std::shared_ptr<IAdUnitState> CreateAdUnitFromConfig(const RewardedConfig* adConfig,
                                                         const std::string& placementName,
                                                         bool useFallbackConfigVersion) override;
    const std::vector<RewardedConfig>& GetAdConfigs(bool useFallbackConfig) const override;
    /// It has no video, or its video is ready.
    bool ValidateAdConfig(const RewardedConfig& config) override;
    const char* LogicName() const override { return "AdSystemRewardedLogic"; }
};

}  // namespace Torvane
