#pragma once

#include <string>
#include <vector>

#include "meta/boosters/booster_type.h"

namespace Game {

/// The names are data: the store patch and the device copies write them.
enum class PremiumProductType { bundle, pack, noAdsBundle };

struct PremiumBoosterSubProduct {
    BoosterType BoosterType = BoosterType::None;
    int Count = 0;
    bool IsInfinity = false;

    bool operator==(const PremiumBoosterSubProduct&) const = default;
};

struct PremiumBonusSubProduct {
    BonusType BonusType = BonusType::Acceleration;
    int Count = 0;

    bool operator==(const PremiumBonusSubProduct&) const = default;
};

/// A product sold for real money.
struct PremiumProduct {
    std::string Id;
    PremiumProductType Type = PremiumProductType::bundle;
    int Coins = 0;
    int Price = 0;
    double PriceUSD = 0;
    std::string PriceTitle;
    std::string Sprite;
    int EnergyHours = 0;  ///< Hours of unlimited lives.
    std::string Label;
    std::vector<PremiumBoosterSubProduct> Boosters;
    std::vector<PremiumBonusSubProduct> Bonuses;
    int Discount = 0;

    /// Bundles hold boosters and bonuses; packs only coins.
    bool IsPack() const { return Type == PremiumProductType::bundle || Type == PremiumProductType::noAdsBundle; }

    bool operator==(const PremiumProduct&) const = default;
};

}  // namespace Game
