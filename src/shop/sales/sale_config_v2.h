#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/data/date_time.h"
#include "engine/data/time_span.h"
#include "shop/sale_boosters_config.h"
#include "shop/sales/custom_sale_config.h"

namespace Game {

/// One product of a sale file. Absent keys read as 0, false or the empty text.
struct SaleProductConfigV2 {
    using BoostersConfig = SaleBoostersConfig;

    std::string product_id;
    /// Whole US dollars: orders the products and is shown until the store names its price.
    int price = 0;
    double price_usd = 0;
    /// Coins.
    int hard = 0;
    BoostersConfig boosters_config;
    CustomPackConfig custom_pack_config;
    int discount = 0;
    /// Hours of unlimited lives.
    int energy = 0;
    std::string custom_logo;
    std::string custom_background;
    /// "-" for the window's own colour.
    std::string header_custom_outline_color;
    /// The economy preset's name: a player sees only the products of his own.
    std::string economy;

    static SaleProductConfigV2 FromJson(const Engine::Json& node);
};

/// One sale of a sale file: who may see it, when it starts, how long it runs, and its products.
struct SaleConfigV2 {
    std::string name;
    /// By lower-cased language code.
    std::map<std::string, std::string> titles;
    std::vector<std::string> countries;
    std::vector<std::string> currencies;
    std::string icon;
    std::string custom_art;
    bool is_custom_sale = false;
    CustomSaleConfig custom_sale_config;
    int min_level = 0;
    /// 0 or below for no upper bound.
    int max_level = 0;
    /// "dd-MM-yyyy", or "-" or empty for none.
    std::string trigger_date;
    std::string trigger_coins;
    std::string trigger_boosts;
    /// "launch" for the start of the game; anything else for the return to the menu after a level.
    std::string placement;
    /// Whole hours.
    std::string duration;
    std::string loop;
    /// 0 everybody, 1 players who have paid, 2 players who never paid, otherwise nobody.
    int non_payers_only = 0;
    /// 0: offered only when a product costs more than the player's largest payment.
    int ignore_max_price = 1;
    int after_loss = 0;
    int infinite_sale = 0;
    std::vector<SaleProductConfigV2> sale_products;

    /// Throws on a language listed twice.
    static SaleConfigV2 FromJson(const Engine::Json& node);

    bool IsValid() const;
    /// How many of the four conditions it sets: losses, coins, boosters and a date.
    int GetTriggerCount() const;
    int GetNeedCoins() const;
    int GetNeedBoosts() const;
    /// Midnight of the trigger day; the minimum date when there is none, or it does not read as "dd-MM-yyyy".
    DateTime GetStartDateTime() const;
    DateTime GetEndDateTime() const;
    TimeSpan GetDuration() const;
    /// Hours; 0 for "-" or a text that is not a whole number.
    int GetLoop() const;
    std::string ToString() const;
};

/// A sale file: every sale of one sales group, in file order.
struct SaleArrayV2 {
    std::vector<SaleConfigV2> sales;

    /// Throws on malformed JSON or any entry that cannot be read.
    static SaleArrayV2 FromJson(std::string_view text);
    /// At least one sale, and every sale valid.
    bool IsValid() const;
};

}  // namespace Game
