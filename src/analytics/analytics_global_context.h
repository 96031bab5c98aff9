#pragma once

#include "analytics/country_tier.h"
#include "core/prelude.h"
#include "meta/boosters/booster_type.h"

namespace Game {

class BonusManager;
class BoosterManager;
class CoinManager;
class CoinMarket;
class ISaveStorage;

/// What the player chose about the recommended booster of the last briefing.
enum class EUsedRecommendedBoosterStatus { Yes, No, None };

/// What analytics events ask about the player outside any one level: the level being played and its attempt, coins
/// and their worth in held items, unit prices, the choices of the last briefing and the country tiers. It reads the
/// active save and the economy at every question, and keeps only the briefing's choices, which are not saved.
class AnalyticsGlobalContext final : public Service {
public:
    // Level numbers

    /// Counted from 1, except that a replayed previous level is its saved index.
    int GetCurrentLevel() const;
    int GetCurrentLevelIndex() const;
    /// The level of the current level type, counted from 1; a replayed previous level is its saved index.
    int GetCurrentLevelOnType() const;
    int GetAttemptForCurrentLevel() const;
    int GetCurrentChallengeLevel() const;
    bool GetChallengeLevelDifficulty() const;
    int GetCurrentChallengeLevelSerial() const;

    // Economy

    int GetCoins();
    /// Coins of one unit, from the first hard product that sells it, else from the coin market; 0 when none does.
    int GetBoosterPrice(BoosterType boosterType);
    int GetBonusPrice(BonusType bonusType);
    /// The coin worth of every booster and bonus the player holds.
    int GetCoinsInItems();
    int GetAdditionalLevelTimePrice();

    // Choices of the last briefing

    void SetUsedRecommendedBooster(bool isUsed, bool isAnyBoosterRecommended);
    EUsedRecommendedBoosterStatus GetUsedRecommendedBoosterStatus() const { return _usedRecommendedBoosterStatus; }
    /// The booster the player took for an ad in the briefing, or `None`.
    BoosterType AdBoosterType = BoosterType::None;

    // Tiers

    ECountryTier GetUserCountryTier() const;
    /// The tier of the first location stored for analytics; `Tier3` until there is one.
    ECountryTier GetAnalyticsCountryTier() const;

private:
    const ISaveStorage& Save() const;
    CoinManager& Coins();
    BoosterManager& Boosters();
    BonusManager& Bonuses();
    CoinMarket& Market();

    EUsedRecommendedBoosterStatus _usedRecommendedBoosterStatus = EUsedRecommendedBoosterStatus::Yes;

    /// Every collaborator is asked for at first use: analytics comes into being before the save and the economy.
    Inject<DiContainer> _container;
};

}  // namespace Game
