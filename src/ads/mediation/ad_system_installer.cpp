#include "ads/mediation/ad_system_installer.h"

#include <algorithm>

#include "ads/mediation/ad_signal.h"
#include "ads/mediation/ad_system.h"
#include "ads/mediation/ad_system_mediation_info.h"
#include "ads/mediation/ad_window_host.h"
#include "ads/mediation/ad_window_mediation_display.h"
#include "ads/mediation/dummy_monetization.h"
#include "ads/mediation/iron_source_mediation.h"
#include "ads/mediation/live_ops_ad_client.h"
#include "ads/mediation/mediation_settings.h"
#include "ads/mediation/multi_mediation_wrapper.h"
#include "ads/mediation/torvane_ad_system_mediation.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "services/ads/mediation/http_mediation_sdk.h"

namespace Game {

const AdSystemMediationInfo& AdSystemInstaller::ChosenMediationInfo() const {
    const bool isQa = Configs::Get().Version.VersionType == GameVersionType::QA;
    return isQa && QaMediationInfo ? *QaMediationInfo : MediationInfo;
}

void AdSystemInstaller::BindMediationSettings(DiContainer& container, AdTargetPlatform platform) {
    const auto found = std::ranges::find(PlatformSettings, platform, &MediationPlatformSettings::Platform);
    if (found == PlatformSettings.end()) {
        Log::TraceError(GameLogTag::Ads, "AdSystemInstaller: no mediation settings for the platform");
        container.BindValue(MediationPlatformSettings{}).OnlyAs<IMediationSettings>();
        return;
    }
    container.BindValue(*found).OnlyAs<IMediationSettings>();
}

template <class... Contracts>
void AdSystemInstaller::BindThirdPartyBackEnd(DiContainer& container, AdBackEnd type) {
    switch (type) {
        case AdBackEnd::IronSourceMediation:
            container.Bind<Services::HttpMediationSdk>(ServiceUrl).As<Services::IMediationSdk>();
            container.Bind<AdWindowMediationDisplay>();
            container.Bind<IronSourceMediation>().OnlyAs<Contracts..., ILoadErrorProvider>();
            break;
        case AdBackEnd::DummyMonetization:
            container.Bind<DummyMonetization>().OnlyAs<Contracts...>();
            break;
    }
}

void AdSystemInstaller::InstallBindings(DiContainer& container) {
    const AdSystemMediationInfo& info = ChosenMediationInfo();
    container.DeclareSignal<AdSignal>();
    BindMediationSettings(container, info.Platform);
    container.Bind<AdWindowHost>();
    if (info.IsRequireMultiMediation) {
        BindThirdPartyBackEnd<IThirdPartyAdSystem>(container, info.Type);
        container.Bind<TorvaneAdSystemMediation>();
        container.Bind<MultiMediationWrapper>().OnlyAs<IAdSystem>();
    } else {
        BindThirdPartyBackEnd<IAdSystem, IThirdPartyAdSystem>(container, info.Type);
    }
    container.BindValue(LiveOpsAdData).For<LiveOpsAdClient>();
    container.Bind<LiveOpsAdClient>();
    container.Bind<AdSystem>();
}

const ComponentType<AdSystemInstaller> adSystemInstallerType;

}  // namespace Game
