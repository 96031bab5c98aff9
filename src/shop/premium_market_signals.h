#pragma once

#include <string>

namespace Game {

/// The premium market has finished starting.
struct PremiumMarketInitializedSignal {};

/// The product list was rebuilt, or replaced by the store patch.
struct PremiumMarketUpdatedSignal {};

/// A store purchase was granted.
struct PremiumMarketIAPPurchaseSignal {
    std::string ProductId;
    std::string SaleId;  ///< The sale's name; empty for a plain product.
};

}  // namespace Game
