#pragma once

#include <string>

#include "shop/purchase_placement.h"
#include "shop/store/buy_result.h"

namespace Game {

/// A real-money purchase, as the revenue reports see it. Each provider reports it in its own way.
struct RevenueEventData {
    Game::BuyResultArgs BuyResultArgs;  ///< Its `Price` is what was booked, in US dollars.
    std::string Product;                ///< The store's product id.
    int Quantity = 1;
    PurchasePlacement Placement = PurchasePlacement::Unknown;
    std::string SaleName;   ///< Empty for a plain product.
    float Coefficient = 0;  ///< The share of the price that the store leaves to the game in the player's region.
};

}  // namespace Game
