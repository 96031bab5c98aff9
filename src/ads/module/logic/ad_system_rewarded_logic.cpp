/*
 * Serves the rewarded side of ad selection, with its own rules, history and state map.
 * ValidateAdConfig checks the record of the video, and CreateAdUnitFromConfig then resolves that
 * video to a cached file or an embedded clip. Both take the active configuration as their source,
 * so the fallback flags in the signatures have no effect here.
 */
#include "ads/module/logic/ad_system_rewarded_logic.h"

#include "ads/common/ad_common_settings.h"
#include "ads/module/resources/ad_system_resource_manager.h"
#include "ads/module/state/ad_system_runtime_state.h"
#include "ads/module/state/ad_unit_state.h"

namespace Torvane {

AdHistory& AdSystemRewardedLogic::History() const {
    return GlobalState().RewardedHistory;
}

const AdCommonRules& AdSystemRewardedLogic::AdRules() const {
    return Holder.Config.RewardedRules;
}

std::map<std::string, bool>& AdSystemRewardedLogic::AdConfigsState() const {
    return Holder.State->RewardedState;
}

const std::vector<RewardedConfig>& AdSystemRewardedLogic::GetAdConfigs(bool /*useFallbackConfig*/) const {
    return Holder.Config.RewardedVideos;
}

bool AdSystemRewardedLogic::ValidateAdConfig(const RewardedConfig& config) {
    const RemoteResourceState* video = ResourceManager.FindResource(config.Video);
    // An entry without a video name passes here, but CreateAdUnitFromConfig then finds neither
    // file nor clip and turns it down.
    if (config.Video.empty() || (video && video->Ready)) {
        return true;
    }
    CommonSettings.LogFormat(LogType::Log,
                             "Torvane.AdSystemRewardedLogic.ValidateAdConfig: skip non ready rewarded video '{0}'",
                             {config.Id});
    return false;
}

std::shared_ptr<IAdUnitState> AdSystemRewardedLogic::CreateAdUnitFromConfig(const RewardedConfig* adConfig,
                                                                            const std::string& placementName,
                                                                            bool /*useFallbackConfigVersion*/) {
    if (!adConfig) {
        CommonSettings.Log(LogType::Error,
                           "Torvane.AdSystemRewardedLogic.CreateRewardedUnitFromConfig: no config provided");
        return nullptr;
    }
    const RewardedConfig& config = *adConfig;
    AdUnitStateFields fields{.Id = config.Id, .Placement = placementName, .Url = config.Url};
    fields.VideoUrl = ResourceManager.LoadVideoUrl(config.Video);
    // Looked up only without a cached file, because LoadVideoClip logs an error when the assets
    // lack the clip too.
    if (fields.VideoUrl.empty()) {
        fields.VideoClip = ResourceManager.LoadVideoClip(config.Video);
    }
    fields.AppIcon = ResourceManager.LoadSprite(config.AppIcon);
    fields.Version = Holder.Config.Version;
    fields.AppTitle = config.AppTitle;
    fields.AppDescription = config.AppDescription;
    // The video is required: an entry with only an app icon builds no unit.
    if (!fields.VideoClip.empty() || !fields.VideoUrl.empty()) {
        AdConfigsState()[config.Id] = true;
        return std::make_shared<RewardedAdUnitState>(std::move(fields));
    }
    CommonSettings.LogFormat(
        LogType::Log,
        "Torvane.AdSystemRewardedLogic.CreateRewardedUnitFromConfig: rewarded video is invalid: Id "
        "= '{0}', Video = '{1}', Url = '{2}', Version = '{3}'",
        {config.Id, config.Video, config.Url, fields.Version});
    // Marks this id as failed in the shared state, which outlives the call.
    AdConfigsState()[config.Id] = false;
    return nullptr;
}

}  // namespace Torvane
