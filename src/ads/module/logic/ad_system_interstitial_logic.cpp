/*
 * Serves the interstitial side of ad selection: it picks the rules, history and per-ad state to
 * use, tells whether an entry's files have arrived, and turns an entry into an ad unit.
 * ValidateAdConfig reads only the Ready flags of the resource manager's records, while
 * CreateAdUnitFromConfig loads the creative itself. The outcome of a build goes under the ad's id
 * into the shared map behind AdConfigsState.
 */
#include "ads/module/logic/ad_system_interstitial_logic.h"

#include "ads/common/ad_common_settings.h"
#include "ads/module/resources/ad_system_resource_manager.h"
#include "ads/module/state/ad_system_runtime_state.h"
#include "ads/module/state/ad_unit_state.h"

namespace Torvane {

namespace {

bool IsResourceReady(const AdSystemResourceManager& resources, const std::string& fileName) {
    // Null means that no record was scheduled under this name, which counts as not ready.
    const RemoteResourceState* record = resources.FindResource(fileName);
    return record && record->Ready;
}

}  // namespace

AdHistory& AdSystemInterstitialLogic::History() const {
    return GlobalState().InterstitialHistory;
}

const AdCommonRules& AdSystemInterstitialLogic::AdRules() const {
    return Holder.Config.InterstitialRules;
}

std::map<std::string, bool>& AdSystemInterstitialLogic::AdConfigsState() const {
    return Holder.State->InterstitialState;
}

const std::vector<InterstitialConfig>& AdSystemInterstitialLogic::GetAdConfigs(bool useFallbackConfig) const {
    return useFallbackConfig ? Holder.FallbackConfig.Interstitials : Holder.Config.Interstitials;
}

bool AdSystemInterstitialLogic::ValidateAdConfig(const InterstitialConfig& config) {
    const bool isImageReady = config.Image.empty() || IsResourceReady(ResourceManager, config.Image);
    // An entry is skipped only when it names both a picture and a video and neither is ready.
    if (config.Video.empty() || isImageReady || IsResourceReady(ResourceManager, config.Video)) {
        return true;
    }
    CommonSettings.LogFormat(LogType::Log,
                             "Torvane.AdSystemInterstitialLogic.ValidateAdConfig: skip non ready interstitial '{0}'",
                             {config.Id});
    return false;
}

std::shared_ptr<IAdUnitState> AdSystemInterstitialLogic::CreateAdUnitFromConfig(const InterstitialConfig* adConfig,
                                                                                const std::string& placementName,
                                                                                bool useFallbackConfigVersion) {
    if (!adConfig) {
        CommonSettings.Log(LogType::Error,
                           "Torvane.AdSystemInterstitialLogic.CreateInterstitialAdUnitFromConfig: no config provided");
        return nullptr;
    }
    const InterstitialConfig& config = *adConfig;
    Engine::Asset<Engine::Sprite> sprite = ResourceManager.LoadSprite(config.Image);
    AdUnitStateFields fields{.Id = config.Id, .Placement = placementName, .Url = config.Url};
    fields.VideoUrl = ResourceManager.LoadVideoUrl(config.Video);
    // A cached video file wins; the embedded clip is looked up only when there is none.
    if (fields.VideoUrl.empty()) {
        fields.VideoClip = ResourceManager.LoadVideoClip(config.Video);
    }
    fields.AppIcon = ResourceManager.LoadSprite(config.AppIcon);
    // The version has to come from the same configuration as the entry, so the flag must match the
    // one given to GetAdConfigs.
    fields.Version = useFallbackConfigVersion ? Holder.FallbackConfig.Version : Holder.Config.Version;
    fields.AppTitle = config.AppTitle;
    fields.AppDescription = config.AppDescription;
    // One creative is enough: a picture without a video builds, and so does a video without a
    // picture. An app icon alone does not.
    if (sprite || !fields.VideoClip.empty() || !fields.VideoUrl.empty()) {
        AdConfigsState()[config.Id] = true;
        return std::make_shared<InterstitialAdUnitState>(std::move(fields), std::move(sprite));
    }
    CommonSettings.LogFormat(LogType::Log,
                             "Torvane.AdSystemInterstitialLogic.CreateInterstitialAdUnitFromConfig: interstitial is "
                             "invalid: Id = '{0}', Image = '{1}', Video = '{2}', Url = '{3}', Version = '{4}'",
                             {config.Id, config.Image, config.Video, config.Url, fields.Version});
    AdConfigsState()[config.Id] = false;
    return nullptr;
}

}  // namespace Torvane
