#pragma once

#include "core/prelude.h"
#include "meta/chests/chest_set_settings.h"
#include "shop/coin_market_economics.h"
#include "shop/premium_product.h"
#include "social/clans/clans_economics.h"

namespace Game {

/// One economy preset: the prices and rewards of the meta game.
struct Economy {
    std::string Name;  ///< Sale configurations and the live-ops service know the preset by it.
    ClansEconomics ClansSettings;
    Game::ChestSetSettings ChestSetSettings;
    CoinMarketEconimics CoinSettings;
    PremiumMarketEconomics PremiumMarketSettings;

    void Describe(Fields& fields);
};

/// The five presets among which the player's economy group chooses.
///
/// In data each preset states only what differs from `Base`: records merge into it field by field, and any other value
/// replaces it whole.
struct Economics {
    Economy Current;
    Economy Inflation;
    Economy InflationIncreased;
    Economy InflationDecreased;
    Economy InflationNew;

    void Describe(Fields& fields);
};

}  // namespace Game
