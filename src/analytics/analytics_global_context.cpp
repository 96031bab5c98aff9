/*
 * Turns saved level indices into the numbers that events report, and prices boosters and bonuses
 * in coins. The level methods branch on the saved level type, because a previous level is stored
 * one higher than the others. Prices come from the hard products first and the coin market second,
 * and the worth of held items is built on those same price methods.
 */
#include "analytics/analytics_global_context.h"

#include <algorithm>

#include "backend/records/location_description.h"
#include "core/context/game_version.h"
#include "engine/container/di_container.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/coin_market.h"
#include "shop/premium_market.h"

namespace Game {

namespace {

/// Whole coins of one unit, truncated; a count of 0 gives 0.
int UnitPrice(int price, int count) {
    return count == 0 ? 0 : price / count;
}

/// The unit price in the first hard product that holds the kind, from its first entry of that kind.
template <class SubProduct, class Kind>
std::optional<int> HardUnitPrice(const std::vector<HardProduct>& products,
                                 std::vector<SubProduct> HardProduct::* entries, Kind SubProduct::* kindOf, Kind kind) {
    // The member pointers let one search serve both boosters and bonuses. The whole product price
    // is divided by the matching entry's count, whatever else the product holds: 1000 coins with 5
    // of the kind gives 200.
    for (const HardProduct& product : products) {
        const std::vector<SubProduct>& held = product.*entries;
        const auto entry = std::ranges::find(held, kind, kindOf);
        if (entry != held.end()) {
            // An entry with a count of 0 ends the search with a price of 0, which is not the same
            // as nullopt: the callers then do not go on to the coin market.
            return UnitPrice(product.Price, entry->Count);
        }
    }
    return std::nullopt;
}

}  // namespace

// Level numbers

int AnalyticsGlobalContext::GetCurrentLevel() const {
    const ISaveStorage& save = Save();
    const int level = save.GetCurrentLevel();
    // A saved 7 is reported as 7 for a previous level and as 8 for other types.
    return save.GetTypeLevel() == ELevelType::Previous ? level : level + 1;
}

// One less than GetCurrentLevel for every level type: a saved 7 gives 6 for a previous level, else
// 7.
int AnalyticsGlobalContext::GetCurrentLevelIndex() const {
    const ISaveStorage& save = Save();
    const int level = save.GetCurrentLevel();
    return save.GetTypeLevel() == ELevelType::Previous ? level - 1 : level;
}

int AnalyticsGlobalContext::GetCurrentLevelOnType() const {
    const ISaveStorage& save = Save();
    // Random, Strike5 and Halloween levels have counters of their own in the save; the other types
    // use the main one, and for them the result equals GetCurrentLevel.
    switch (save.GetTypeLevel()) {
        case ELevelType::Previous:
            return save.GetCurrentLevel();
        case ELevelType::Random:
            return save.GetRandomLevel() + 1;
        case ELevelType::Strike5:
            return save.GetStrikeLevel() + 1;
        case ELevelType::Halloween:
            return save.GetHalloweenLevel() + 1;
        default:
            return save.GetCurrentLevel() + 1;
    }
}

int AnalyticsGlobalContext::GetAttemptForCurrentLevel() const {
    const ISaveStorage& save = Save();
    // Failures are looked up by an index counted from 0, hence the 1 taken off. The last 1 counts
    // the attempt under way: two failures make this the third.
    return save.GetFailLevelCount(GetCurrentLevelOnType() - 1, save.GetTypeLevel()) + 1;
}

int AnalyticsGlobalContext::GetCurrentChallengeLevel() const {
    // The saved index without the 1 that GetCurrentLevelOnType adds: a saved 4 is 4 here and 5
    // there.
    return Save().GetRandomLevel();
}

bool AnalyticsGlobalContext::GetChallengeLevelDifficulty() const {
    return Save().IsDifficultChallengeLevel();
}

int AnalyticsGlobalContext::GetCurrentChallengeLevelSerial() const {
    return Save().GetChallengeLevelSerialNumber(_container->Resolve<GameVersion>().MajorVersion());
}

// Economy

const ISaveStorage& AnalyticsGlobalContext::Save() const {
    // Resolved anew at each call, so a change of the active storage shows at the next question.
    return _container->Resolve<ISaveManager>().GetActiveStorage();
}

CoinManager& AnalyticsGlobalContext::Coins() {
    return _container->Resolve<CoinManager>();
}

BoosterManager& AnalyticsGlobalContext::Boosters() {
    return _container->Resolve<BoosterManager>();
}

BonusManager& AnalyticsGlobalContext::Bonuses() {
    return _container->Resolve<BonusManager>();
}

CoinMarket& AnalyticsGlobalContext::Market() {
    return _container->Resolve<CoinMarket>();
}

int AnalyticsGlobalContext::GetCoins() {
    return Coins().GetCount();
}

int AnalyticsGlobalContext::GetBoosterPrice(BoosterType boosterType) {
    const std::vector<HardProduct>& hardProducts = _container->Resolve<PremiumMarket>().GetHardProducts();
    if (const auto hard =
            HardUnitPrice(hardProducts, &HardProduct::Boosters, &PremiumBoosterSubProduct::BoosterType, boosterType)) {
        return *hard;
    }
    const auto product = Market().GetBoosterProduct(boosterType);
    return product ? UnitPrice(product->Price, product->Count) : 0;
}

int AnalyticsGlobalContext::GetBonusPrice(BonusType bonusType) {
    const std::vector<HardProduct>& hardProducts = _container->Resolve<PremiumMarket>().GetHardProducts();
    if (const auto hard =
            HardUnitPrice(hardProducts, &HardProduct::Bonuses, &PremiumBonusSubProduct::BonusType, bonusType)) {
        return *hard;
    }
    const auto product = Market().GetBonusProduct(bonusType);
    return product ? UnitPrice(product->Price, product->Count) : 0;
}

// Coins in hand are not part of the sum; GetCoins answers for those.
int AnalyticsGlobalContext::GetCoinsInItems() {
    int coins = 0;
    for (const auto& booster : Boosters().GetBonuses()) {
        const int count = booster->Settings().CountBooster;
        if (count > 0) {
            // The unit price is truncated before it is multiplied: three units from a pack of 3
            // for 100 count as 3 * 33 = 99.
            coins += GetBoosterPrice(booster->Type()) * count;
        }
    }
    for (const auto& bonus : Bonuses().GetBonuses()) {
        const int count = bonus->Settings().CountBonus;
        if (count > 0) {
            coins += GetBonusPrice(bonus->Settings().Type) * count;
        }
    }
    return coins;
}

int AnalyticsGlobalContext::GetAdditionalLevelTimePrice() {
    return Market().GetAdditionalLevelTimePrice(0);
}

// Choices of the last briefing

void AnalyticsGlobalContext::SetUsedRecommendedBooster(bool isUsed, bool isAnyBoosterRecommended) {
    // With nothing recommended there was no choice to make, so isUsed is ignored.
    if (!isAnyBoosterRecommended) {
        _usedRecommendedBoosterStatus = EUsedRecommendedBoosterStatus::None;
        return;
    }
    _usedRecommendedBoosterStatus = isUsed ? EUsedRecommendedBoosterStatus::Yes : EUsedRecommendedBoosterStatus::No;
}

// Tiers

ECountryTier AnalyticsGlobalContext::GetUserCountryTier() const {
    // The stored number is cast unchecked, so the values of ECountryTier must stay in step with
    // the tiers in the save.
    return static_cast<ECountryTier>(Save().GetLocationInfo().tier);
}

ECountryTier AnalyticsGlobalContext::GetAnalyticsCountryTier() const {
    const std::optional<LocationDescription> location = Save().GetLocationForAnalytics();
    return location ? static_cast<ECountryTier>(location->tier) : ECountryTier::Tier3;
}

}  // namespace Game
