#include <algorithm>

#include "ads/mediation/ad_signal.h"
#include "ads/mediation/ad_system.h"
#include "ads/mediation/ad_system_mediation_info.h"
#include "ads/mediation/dummy_monetization.h"
#include "ads/mediation/iron_source_mediation.h"
#include "ads/mediation/live_ops_ad_client.h"
#include "ads/mediation/mediation_settings.h"
#include "core/logging/log.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "services/ads/mediation/http_mediation_sdk.h"

namespace Game {

/// The ad service with its back end, the placement names of the build's platform, and the live-ops ad documents.
///
///     AdSystemInstaller:
///       MediationInfo: {IsRequireMultiMediation: false, Platform: Android, Type: IronSourceMediation}
///       ServiceUrl: http://brassvale.local/ads/mediation/
///       PlatformSettings: [{Platform: Android, GameId: ...}]
///       LiveOpsAdData: settings/ads/default
class AdSystemInstaller final : public Installer {
public:
    /// The shipped choice: the mediation service alone.
    AdSystemMediationInfo MediationInfo;
    /// The mediation service's web folder, ending with "/".
    std::string ServiceUrl;
    std::vector<MediationPlatformSettings> PlatformSettings;
    Asset<LiveOps::AdData> LiveOpsAdData;

    void Describe(Fields& fields) override {
        fields("MediationInfo", MediationInfo);
        fields("ServiceUrl", ServiceUrl);
        fields("PlatformSettings", PlatformSettings);
        fields("LiveOpsAdData", LiveOpsAdData);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<AdSignal>();
        BindMediationSettings(container);
        BindBackEnd(container);
        container.BindValue(LiveOpsAdData).For<LiveOpsAdClient>();
        container.Bind<LiveOpsAdClient>();
        container.Bind<AdSystem>();
    }

private:
    void BindMediationSettings(DiContainer& container) {
        const auto found =
            std::ranges::find(PlatformSettings, MediationInfo.Platform, &MediationPlatformSettings::Platform);
        if (found == PlatformSettings.end()) {
            Log::TraceError(GameLogTag::Ads, "AdSystemInstaller: no mediation settings for the platform");
            container.BindValue(MediationPlatformSettings{}).OnlyAs<IMediationSettings>();
            return;
        }
        container.BindValue(*found).OnlyAs<IMediationSettings>();
    }

    void BindBackEnd(DiContainer& container) {
        switch (MediationInfo.Type) {
            case AdBackEnd::IronSourceMediation:
                container.Bind<Services::HttpMediationSdk>(ServiceUrl).OnlyAs<Services::IMediationSdk>();
                container.Bind<IronSourceMediation>().OnlyAs<IAdSystem, IThirdPartyAdSystem, ILoadErrorProvider>();
                break;
            case AdBackEnd::DummyMonetization:
                container.Bind<DummyMonetization>().OnlyAs<IAdSystem, IThirdPartyAdSystem>();
                break;
        }
    }
};

const ComponentType<AdSystemInstaller> adSystemInstallerType;

}  // namespace Game
