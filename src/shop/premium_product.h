#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "meta/boosters/booster_type.h"

namespace Game {

/// The names are data: the store patch and the device copies write them.
enum class PremiumProductType { bundle, pack, noAdsBundle };

/// Boosters in a product: uses, or with `IsInfinity` minutes of unlimited use.
struct PremiumBoosterSubProduct {
    BoosterType BoosterType = BoosterType::None;
    int Count = 0;
    bool IsInfinity = false;

    PremiumBoosterSubProduct Clone() const { return *this; }
    bool operator==(const PremiumBoosterSubProduct&) const = default;
    void Describe(Fields& fields);
};

struct PremiumBonusSubProduct {
    BonusType BonusType = BonusType::Acceleration;
    int Count = 0;

    PremiumBonusSubProduct Clone() const { return *this; }
    bool operator==(const PremiumBonusSubProduct&) const = default;
    void Describe(Fields& fields);
};

/// A product sold for real money.
struct PremiumProduct {
    std::vector<PremiumBoosterSubProduct> Boosters;
    std::vector<PremiumBonusSubProduct> Bonuses;
    int Coins = 0;
    std::string Id;       ///< The store's id, by which everything looks the product up.
    int EnergyHours = 0;  ///< Hours of unlimited lives.
    std::string Label;
    std::string Sprite;
    PremiumProductType Type = PremiumProductType::bundle;
    /// 0 for no price. After the store has answered: its price with the fraction dropped, times 100.
    int Price = 0;
    double PriceUSD = 0;  ///< Stands in for the revenue when the store names no price.
    std::string PriceTitle = "0";
    int Discount = 0;  ///< Above 0, the shop shows it on a badge.

    /// True for the two kinds of bundle, false for a pack.
    bool IsPack() const { return Type == PremiumProductType::bundle || Type == PremiumProductType::noAdsBundle; }

    bool operator==(const PremiumProduct&) const = default;
    void Describe(Fields& fields);
};

/// A bundle priced in coins. The market only keeps them; analytics values single boosters and bonuses by them.
struct HardProduct {
    std::vector<PremiumBoosterSubProduct> Boosters;
    std::vector<PremiumBonusSubProduct> Bonuses;
    std::string Id;
    int Price = 0;  ///< Coins.

    void Describe(Fields& fields);
};

/// The real-money catalogue of one economy preset.
struct PremiumMarketEconomics {
    std::vector<PremiumProduct> Products;
    std::vector<HardProduct> HardProducts;

    void Describe(Fields& fields);
};

}  // namespace Game
