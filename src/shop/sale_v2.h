#pragma once

#include <string>
#include <vector>

#include "shop/premium_product.h"

namespace Game {

/// A product on sale.
struct Sale : PremiumProduct {
    std::string SaleId;
    bool NonPayersOnly = false;

    void Describe(Fields& fields);
};

/// An offer of one or more products, shown by the sale windows.
struct SaleV2 {
    enum class EIcon { NoAds, Default };
    enum class EPlacement { AfterLevel, Launch };

    std::string Name;
    EIcon Icon = EIcon::NoAds;
    bool NonPayersOnly = false;
    bool IsInfiniteSale = false;
    EPlacement Placement = EPlacement::AfterLevel;
    std::vector<Sale> Products;

    void Describe(Fields& fields);
};

}  // namespace Game
