#pragma once

#include <optional>

#include "core/prelude.h"
#include "shop/coin_market_economics.h"
#include "shop/extra_time_settings.h"

namespace Game {

/// One price set of the coin market. An experiment picks a set by its label; otherwise the default set applies, or,
/// when none is marked, the coin settings of the player's economy.
struct MarketSettings {
    std::string Label;  ///< The experiment's option that picks this set.
    bool IsDefault = false;
    int PricePerOneLife = 50;            ///< Kept with the set; nothing sells single lives.
    int PricePerOneEnergy = 50;          ///< Coins for filling the lives, however many are missing.
    int FailFirstAdditionalTime = 100;   ///< Kept with the set; the extra time has its own settings.
    int FailSecondAdditionalTime = 300;  ///< Kept with the set; the extra time has its own settings.
    std::vector<CoinBoosterProduct> CoinBoosterProducts;
    std::vector<CoinBonusProduct> CointBonusProducts;
    std::optional<Game::ExtraTimeSettings> ExtraTimeSettings;

    void Describe(Fields& fields);
};

}  // namespace Game
