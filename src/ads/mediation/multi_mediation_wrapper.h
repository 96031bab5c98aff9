#pragma once

#include "ads/mediation/i_ad_system.h"
#include "core/prelude.h"

namespace Game {

class TorvaneAdSystemMediation;

/// The ad back end of a build with two mediations: the outside service and the maker's own module. For each show it
/// lets the module serve when the module is ready and either the outside service is not or it is the module's turn,
/// and otherwise the outside service; the module hears of every outside watch, so that its turns and history work.
class MultiMediationWrapper final : public Service, public IAdSystem {
public:
    IThirdPartyAdSystem& ThirdPartyAdSystem() { return *_thirdPartyAdSystem; }
    TorvaneAdSystemMediation& TorvaneAdSystem() { return *_torvaneAdSystem; }

    bool IsReady(AdTypes adTypes, const std::string& placement) override;
    Promise<AdShowResult> ShowRewarded(AdTypes adType, const std::string& placement,
                                       const Engine::Json& eventProperties) override;
    Promise<AdShowResult> ShowInterstitial(AdTypes adType, const std::string& placement) override;
    std::optional<AdImpressionData> GetImpressionData(EAdType /*type*/) override { return std::nullopt; }
    bool IsInitialized() override;
    void Initialize(bool onlyRewarded) override;
    void RegisterIAP(double price) override;
    void RegisterDLC(const std::string& id) override;

private:
    /// True when the module serves this show; it has been told then what the outside service had.
    bool ChooseModule(AdTypes adType, AdTypes kind, const std::string& placement);
    /// Why the outside service had no ad of that kind: its last load error, else a generic one.
    Torvane::AdError GetLatestLoadOrGenericNoAdsError(AdTypes adType);

    Inject<IThirdPartyAdSystem> _thirdPartyAdSystem;
    Inject<TorvaneAdSystemMediation> _torvaneAdSystem;
};

}  // namespace Game
