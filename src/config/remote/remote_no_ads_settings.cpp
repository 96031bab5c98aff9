/*
 * Reads the no-ads offer from JSON, checks it and turns it into a sale on request. Both
 * constructors end in FromJson, which fills the fields and throws when IsValid refuses them, so
 * construction either gives an offer that passed the check or no object. GetNoAdsSaleV2 works from
 * those fields alone and packs them into a sale with one product.
 */
#include "config/remote/remote_no_ads_settings.h"

#include <stdexcept>

#include "config/remote/patch_value.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"

namespace Game {

RemoteNoAdsSettings::RemoteNoAdsSettings(std::string_view text) {
    const Json root = Json::Parse(text);
    FromJson(&root);
}

RemoteNoAdsSettings::RemoteNoAdsSettings(const Json* node) {
    FromJson(node);
}

void RemoteNoAdsSettings::FromJson(const Json* node) {
    if (node == nullptr) {
        throw std::invalid_argument("Parameter cannot be null. (json)");
    }
    // Find gives a null pointer for a missing key, so this case gets its own message instead of
    // ending in the general one below.
    const Json* offer = node->Find(RootNodeName);
    if (offer == nullptr) {
        throw std::invalid_argument("JSON structure does not contain the expected 'noads' key.");
    }
    ProductID = PatchValue::Text((*offer)["product_id"]);
    Price = PatchValue::Int((*offer)["price"]);
    PriceUsd = PatchValue::Number((*offer)["price_usd"]);
    PriceTitle = PatchValue::Text((*offer)["price_title"]);
    Hard = PatchValue::Int((*offer)["hard"]);
    BoostersConfig = SaleBoostersConfig::FromJson((*offer)["boosters"]);
    Discount = PatchValue::Int((*offer)["discount"]);
    Energy = PatchValue::Int((*offer)["energy"]);
    // Checked once all fields are read, since the rule spans several of them.
    if (!IsValid()) {
        throw std::invalid_argument("RemoteNoAdsSettings is invalid.");
    }
}

bool RemoteNoAdsSettings::IsValid() const {
    // Coins and both prices must be above zero, while a discount or energy of 0 is allowed. Bonus
    // and booster counts are not looked at here; GetNoAdsSaleV2 filters them.
    return !ProductID.empty() && !PriceTitle.empty() && Price >= 1 && PriceUsd > 0 && Hard >= 1 && Discount >= 0 &&
           Energy >= 0;
}

SaleV2 RemoteNoAdsSettings::GetNoAdsSaleV2() const {
    Sale product;
    product.SaleId = ProductID;
    product.Id = ProductID;
    product.Discount = Discount;
    product.Coins = Hard;
    product.EnergyHours = Energy;
    product.Price = Price;
    product.PriceUSD = PriceUsd;
    product.PriceTitle = PriceTitle;
    product.Type = PremiumProductType::noAdsBundle;
    product.NonPayersOnly = true;
    const SaleBoostersConfig& config = BoostersConfig;
    for (const auto& [type, count] : {std::pair{BonusType::Acceleration, config.Acceleration},
                                      std::pair{BonusType::SuperWorker, config.SuperWorker}}) {
        // Acceleration 2 with SuperWorker 0 gives a single bonus entry; a count of 0 or less adds
        // none.
        if (count > 0) {
            product.Bonuses.push_back({type, count});
        }
    }
    const PremiumBoosterSubProduct boosters[] = {
        {BoosterType::FireworksStrikeBooster, config.FireworksStrikeBonus, config.FireworksStrikeBonusInf},
        {BoosterType::QuickResources, config.QuickResources, config.QuickResourcesInf},
        {BoosterType::ProductionVan, config.ProductionVan, config.ProductionVanInf},
    };
    for (const PremiumBoosterSubProduct& booster : boosters) {
        // Count alone decides whether a booster is listed; its Inf value travels along without a
        // say.
        if (booster.Count > 0) {
            product.Boosters.push_back(booster);
        }
    }
    return {.Name = "no_ads_offer",
            .Icon = SaleV2::EIcon::Default,
            .Placement = SaleV2::EPlacement::AfterLevel,
            .NonPayersOnly = true,
            .IsInfiniteSale = true,
            .Products = {product}};
}

}  // namespace Game
