#pragma once

#include <optional>
#include <string>

#include "ads/mediation/ad_error.h"
#include "ads/mediation/ad_impression_data.h"
#include "ads/mediation/ad_show_result.h"
#include "analytics/analytics_enums.h"
#include "engine/async/promise.h"
#include "engine/data/json.h"

namespace Game {

/// The one ad back end that the game's ad service talks to. The service calls `Initialize` once, asks `IsReady`
/// before it offers a placement, shows one ad at a time, and reads the impression of every show that did not fail.
class IAdSystem {
public:
    virtual ~IAdSystem() = default;

    virtual bool IsReady(AdTypes adTypes, const std::string& placement) = 0;
    /// `eventProperties` is an object of analytics properties that describe the show.
    virtual Promise<AdShowResult> ShowRewarded(AdTypes adType, const std::string& placement,
                                               const Engine::Json& eventProperties) = 0;
    virtual Promise<AdShowResult> ShowInterstitial(AdTypes adType, const std::string& placement) = 0;
    /// The impression of the last show of that type, if the back end knows one.
    virtual std::optional<AdImpressionData> GetImpressionData(EAdType type) = 0;
    virtual bool IsInitialized() = 0;
    virtual void Initialize(bool onlyRewarded) = 0;
    /// A real-money purchase happened.
    virtual void RegisterIAP(double price) = 0;
    virtual void RegisterDLC(const std::string& id) = 0;
};

/// A back end of an outside mediation service, which a combining back end can ask for.
class IThirdPartyAdSystem : public IAdSystem {};

/// Why the last load of each kind failed, for back ends that know.
class ILoadErrorProvider {
public:
    virtual ~ILoadErrorProvider() = default;

    virtual std::optional<Torvane::AdError> InterstitialLoadError() const = 0;
    virtual std::optional<Torvane::AdError> RewardedVideoLoadError() const = 0;
};

}  // namespace Game
