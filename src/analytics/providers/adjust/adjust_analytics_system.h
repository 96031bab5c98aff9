#pragma once

#include "analytics/game_analytics.h"
#include "core/prelude.h"
#include "engine/container/inject.h"

namespace Game {

class AdjustWrapper;
class CurrencyManager;
class ISaveManager;

/// The attribution account's five operations: level-ups with their milestones, watched ads, revenue in US dollars
/// with the store's order id, and the highest level as a session parameter. No country-tier cut-off applies here.
class AdjustAnalyticsSystem final : public Service, public IGameAnalytics {
public:
    void UpdateUserProperties(const Engine::Json& properties) override;
    void LevelAchieved(int levelNumber) override;
    void AdRewardedVideoWatched(const AdSignal& adSignal, int count) override;
    void AdInterstitialWatched(EAdType adType, EAdPlacement adPlacement,
                               const AdImpressionData* impressionData) override;
    void LogRevenue(const RevenueEventData& revenueEventData) override;

    /// The "orderId" of a receipt of JSON; empty when it has none.
    static std::string LookupTransactionId(const std::string& receipt);

private:
    void UpdateLevelMaxIndex();

    Inject<AdjustWrapper> _adjustWrapper;
    // A project of only some installers may lack them.
    InjectOptional<CurrencyManager> _currencyManager;
    InjectOptional<ISaveManager> _saveManager;
};

}  // namespace Game
