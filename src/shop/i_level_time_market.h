#pragma once

#include <optional>

#include "shop/extra_time_settings.h"

namespace Game {

/// Sells extra time on a failed level for coins. The caller adds the time after a purchase that succeeded.
class ILevelTimeMarket {
public:
    virtual ~ILevelTimeMarket() = default;

    /// The same for every try.
    virtual int GetAdditionalLevelTimePrice(int tryNumber) = 0;
    /// Spends the price; false, with nothing spent, when the coins do not cover it or nothing is on sale.
    virtual bool PurchaseAdditionalLevelTime(int tryNumber) = 0;
    /// None when the price set sells no extra time.
    virtual std::optional<ExtraTimeSettings> GetExtraTimeSettings() = 0;
};

}  // namespace Game
