#include <algorithm>

#include "ads/mediation/ad_signal.h"
#include "ads/mediation/ad_system.h"
#include "ads/mediation/dummy_monetization.h"
#include "ads/mediation/live_ops_ad_client.h"
#include "ads/mediation/mediation_settings.h"
#include "core/logging/log.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

/// The ad service with its back end, the placement names of the build's platform, and the live-ops ad documents.
class AdSystemInstaller final : public Installer {
public:
    /// The platform whose placement names this build uses.
    static constexpr AdTargetPlatform Platform = AdTargetPlatform::Android;

    std::vector<MediationPlatformSettings> PlatformSettings;
    Asset<LiveOps::AdData> LiveOpsAdData;

    void Describe(Fields& fields) override {
        fields("PlatformSettings", PlatformSettings);
        fields("LiveOpsAdData", LiveOpsAdData);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<AdSignal>();
        BindMediationSettings(container);
        // TODO: bind the mediation adapter in place of the dummy once built; its video mute calls UpdateVideoAdMute.
        container.Bind<DummyMonetization>().OnlyAs<IAdSystem, IThirdPartyAdSystem>();
        container.BindValue(LiveOpsAdData).For<LiveOpsAdClient>();
        container.Bind<LiveOpsAdClient>();
        container.Bind<AdSystem>();
    }

private:
    void BindMediationSettings(DiContainer& container) {
        const auto found = std::ranges::find(PlatformSettings, Platform, &MediationPlatformSettings::Platform);
        if (found == PlatformSettings.end()) {
            Log::TraceError(GameLogTag::Ads, "AdSystemInstaller: no mediation settings for the platform");
            container.BindValue(MediationPlatformSettings{}).OnlyAs<IMediationSettings>();
            return;
        }
        container.BindValue(*found).OnlyAs<IMediationSettings>();
    }
};

const ComponentType<AdSystemInstaller> adSystemInstallerType;

}  // namespace Game
