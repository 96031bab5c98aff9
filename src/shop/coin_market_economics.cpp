/*
 * Maps the coin records to their data keys, with the same calls for reading and writing. The key
 * strings are the data format, so renaming one cuts the field off from existing data.
 */
#include "shop/coin_market_economics.h"

#include "engine/data/fields.h"

namespace Game {

void CoinBoosterProduct::Describe(Fields& fields) {
    fields("BoosterType", BoosterType);
    fields("Count", Count);
    fields("Price", Price);
}

void CoinBonusProduct::Describe(Fields& fields) {
    fields("BonusType", BonusType);
    fields("Count", Count);
    fields("Price", Price);
}

// The pack lists are described through the element types' own `Describe`.
void CoinMarketEconimics::Describe(Fields& fields) {
    fields("StartCoinsValue", StartCoinsValue);
    fields("CoinsPerLevel", CoinsPerLevel);
    fields("PricePerOneEnergy", PricePerOneEnergy);
    fields("CoinBoosterProducts", CoinBoosterProducts);
    fields("CoinBonusProducts", CoinBonusProducts);
    fields("ExtraTimeSettings", ExtraTimeSettings);
    fields("FacebookLoginGift", FacebookLoginGift);
    fields("UpdateGift", UpdateGift);
}

}  // namespace Game
