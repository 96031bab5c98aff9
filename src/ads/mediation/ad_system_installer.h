#pragma once

#include <algorithm>
#include <optional>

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

/// The ad service with its back end, the placement names of the build's platform, and the live-ops ad documents.
/// A QA build takes `QaMediationInfo` when it is given, so that testers meet the maker's module and the in-house
/// network, which the shipped choice never reaches.
///
///     AdSystemInstaller:
///       MediationInfo: {IsRequireMultiMediation: false, Platform: Android, Type: IronSourceMediation}
///       QaMediationInfo: {IsRequireMultiMediation: true, Platform: Android, Type: IronSourceMediation,
///                         UseAdNetwork: true, UseBidExchange: false}
///       ServiceUrl: http://brassvale.local/ads/mediation/
///       ModuleUrl: http://brassvale.local/ads/module
///       PlatformSettings: [{Platform: Android, GameId: ...}]
///       LiveOpsAdData: settings/ads/default
class AdSystemInstaller final : public Installer {
public:
    /// The shipped choice: the mediation service alone.
    AdSystemMediationInfo MediationInfo;
    /// The choice of a QA build, if it differs.
    std::optional<AdSystemMediationInfo> QaMediationInfo;
    /// The mediation service's web folder, ending with "/".
    std::string ServiceUrl;
    /// The maker's module's content folder, without a closing "/"; empty takes the content server's folder.
    std::string ModuleUrl;
    std::vector<MediationPlatformSettings> PlatformSettings;
    Asset<LiveOps::AdData> LiveOpsAdData;

    void Describe(Fields& fields) override {
        fields("MediationInfo", MediationInfo);
        fields("QaMediationInfo", QaMediationInfo);
        fields("ServiceUrl", ServiceUrl);
        fields("ModuleUrl", ModuleUrl);
        fields("PlatformSettings", PlatformSettings);
        fields("LiveOpsAdData", LiveOpsAdData);
    }

    /// The choice of this build.
    const AdSystemMediationInfo& ChosenMediationInfo() const {
        const bool isQa = Configs::Get().Version.VersionType == GameVersionType::QA;
        return isQa && QaMediationInfo ? *QaMediationInfo : MediationInfo;
    }

    void InstallBindings(DiContainer& container) override {
        const AdSystemMediationInfo& info = ChosenMediationInfo();
        container.DeclareSignal<AdSignal>();
        BindMediationSettings(container, info.Platform);
        container.Bind<AdWindowHost>();
        if (info.IsRequireMultiMediation) {
            BindThirdPartyBackEnd<IThirdPartyAdSystem>(container, info.Type);
            container.Bind<TorvaneAdSystemMediation>(ModuleUrl, info);
            container.Bind<MultiMediationWrapper>().OnlyAs<IAdSystem>();
        } else {
            BindThirdPartyBackEnd<IAdSystem, IThirdPartyAdSystem>(container, info.Type);
        }
        container.BindValue(LiveOpsAdData).For<LiveOpsAdClient>();
        container.Bind<LiveOpsAdClient>();
        container.Bind<AdSystem>();
    }

private:
    void BindMediationSettings(DiContainer& container, AdTargetPlatform platform) {
        const auto found = std::ranges::find(PlatformSettings, platform, &MediationPlatformSettings::Platform);
        if (found == PlatformSettings.end()) {
            Log::TraceError(GameLogTag::Ads, "AdSystemInstaller: no mediation settings for the platform");
            container.BindValue(MediationPlatformSettings{}).OnlyAs<IMediationSettings>();
            return;
        }
        container.BindValue(*found).OnlyAs<IMediationSettings>();
    }

    /// The outside back end of the choice, asked for as these.
    template <class... Contracts>
    void BindThirdPartyBackEnd(DiContainer& container, AdBackEnd type) {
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
};

}  // namespace Game
