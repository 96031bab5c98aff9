#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/mediation/ad_system_mediation_info.h"
#include "ads/mediation/live_ops_ad_documents.h"
#include "ads/mediation/mediation_settings.h"
#include "core/prelude.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"

namespace Game {

/// The ad service with its back end, the placement names of the build's platform, and the live-ops ad documents.
/// A QA build takes `QaMediationInfo` when it is given, so that testers meet the maker's module and the in-house
/// network, which the shipped choice never reaches.
///
///     AdSystemInstaller:
///       MediationInfo: {IsRequireMultiMediation: false, Platform: Android, Type: IronSourceMediation}
///       QaMediationInfo: {IsRequireMultiMediation: true, Platform: Android, Type: IronSourceMediation}
///       ServiceUrl: http://brassvale.local/ads/mediation/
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
    std::vector<MediationPlatformSettings> PlatformSettings;
    Asset<LiveOps::AdData> LiveOpsAdData;

    void Describe(Fields& fields) override {
        fields("MediationInfo", MediationInfo);
        fields("QaMediationInfo", QaMediationInfo);
        fields("ServiceUrl", ServiceUrl);
        fields("PlatformSettings", PlatformSettings);
        fields("LiveOpsAdData", LiveOpsAdData);
    }

    /// The choice of this build.
    const AdSystemMediationInfo& ChosenMediationInfo() const;

    void InstallBindings(DiContainer& container) override;

private:
    void BindMediationSettings(DiContainer& container, AdTargetPlatform platform);
    /// The outside back end of the choice, asked for as these.
    template <class... Contracts>
    void BindThirdPartyBackEnd(DiContainer& container, AdBackEnd type);
};

}  // namespace Game
