#pragma once

#include "core/prelude.h"
#include "shop/sale_boosters_config.h"
#include "shop/sale_v2.h"

namespace Engine {
class Json;
}

namespace Game {

/// The no-ads offer as the patch "noads.json" describes it.
class RemoteNoAdsSettings {
public:
    static constexpr const char* RootNodeName = "noads";

    /// Throws for a file without "noads" and for an offer that could not be sold.
    explicit RemoteNoAdsSettings(std::string_view text);
    explicit RemoteNoAdsSettings(const Engine::Json* node);

    /// A new sale each call.
    SaleV2 GetNoAdsSaleV2() const;

    SaleBoostersConfig BoostersConfig;
    int Discount = 0;
    int Energy = 0;  ///< Hours of unlimited lives.
    int Hard = 0;    ///< Coins.
    int Price = 0;
    std::string PriceTitle;
    double PriceUsd = 0;
    std::string ProductID;

private:
    void FromJson(const Engine::Json* node);
    bool IsValid() const;
};

}  // namespace Game
