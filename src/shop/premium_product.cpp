/*
 * Gives the catalogue records their data keys; products and packs reuse the booster and bonus
 * records nested inside them. The quoted keys are what data is matched by, so a C++ member can be
 * renamed freely but its key cannot.
 */
#include "shop/premium_product.h"

#include "engine/data/fields.h"

namespace Game {

void PremiumBoosterSubProduct::Describe(Fields& fields) {
    fields("BoosterType", BoosterType);
    fields("Count", Count);
    fields("IsInfinity", IsInfinity);
}

void PremiumBonusSubProduct::Describe(Fields& fields) {
    fields("BonusType", BonusType);
    fields("Count", Count);
}

// `Sale::Describe` calls this first, so a key added here also joins the sale's record and must
// differ from the sale's own keys.
void PremiumProduct::Describe(Fields& fields) {
    fields("Boosters", Boosters);
    fields("Bonuses", Bonuses);
    fields("Coins", Coins);
    fields("Id", Id);
    fields("EnergyHours", EnergyHours);
    fields("Label", Label);
    fields("Sprite", Sprite);
    fields("Type", Type);
    fields("Price", Price);
    fields("PriceUSD", PriceUSD);
    fields("PriceTitle", PriceTitle);
    fields("Discount", Discount);
}

void HardProduct::Describe(Fields& fields) {
    fields("Boosters", Boosters);
    fields("Bonuses", Bonuses);
    fields("Id", Id);
    fields("Price", Price);
}

void PremiumMarketEconomics::Describe(Fields& fields) {
    fields("Products", Products);
    fields("HardProducts", HardProducts);
}

}  // namespace Game
