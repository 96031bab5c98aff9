#pragma once

#include "ads/mediation/i_ad_system.h"
#include "core/prelude.h"

namespace Game {

/// An ad back end that shows nothing: never ready, and every show it is asked for answers `Success` at once.
class DummyMonetization final : public Service, public IThirdPartyAdSystem {
public:
    bool IsReady(AdTypes adTypes, const std::string& placement) override;
    Promise<AdShowResult> ShowRewarded(AdTypes adType, const std::string& placement,
                                       const Engine::Json& eventProperties) override;
    Promise<AdShowResult> ShowInterstitial(AdTypes adType, const std::string& placement) override;
    std::optional<AdImpressionData> GetImpressionData(EAdType type) override;
    bool IsInitialized() override;
    void Initialize(bool onlyRewarded) override;
    void RegisterIAP(double price) override;
    void RegisterDLC(const std::string& id) override;
};

}  // namespace Game
