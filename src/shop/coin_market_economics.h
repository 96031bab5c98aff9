#pragma once

#include <optional>

#include "core/prelude.h"
#include "meta/boosters/booster_type.h"
#include "shop/extra_time_settings.h"

namespace Game {

/// A pack of boosters for coins.
struct CoinBoosterProduct {
    Game::BoosterType BoosterType = Game::BoosterType::None;
    int Count = 0;
    int Price = 0;  ///< Coins.

    void Describe(Fields& fields);
};

/// A pack of bonuses for coins.
struct CoinBonusProduct {
    Game::BonusType BonusType = Game::BonusType::Acceleration;
    int Count = 0;
    int Price = 0;  ///< Coins.

    void Describe(Fields& fields);
};

/// The coins of one economy preset: what a player starts with and earns, and the coin prices.
struct CoinMarketEconimics {
    int StartCoinsValue = 0;
    int CoinsPerLevel = 0;
    int PricePerOneEnergy = 50;  ///< Coins for restoring the lives.
    std::vector<CoinBoosterProduct> CoinBoosterProducts;
    std::vector<CoinBonusProduct> CoinBonusProducts;
    std::optional<Game::ExtraTimeSettings> ExtraTimeSettings;
    int FacebookLoginGift = 150;  ///< Coins for the first log-in with a social account.
    int UpdateGift = 700;         ///< Coins after a game update.

    void Describe(Fields& fields);
};

}  // namespace Game
