/*
 * Pairs each value of a price set with its key in Fields, including the two product lists and the
 * optional extra-time block.
 */
#include "shop/market_settings.h"

#include "engine/data/fields.h"

namespace Game {

void MarketSettings::Describe(Fields& fields) {
    fields("Label", Label);
    fields("IsDefault", IsDefault);
    fields("PricePerOneLife", PricePerOneLife);
    fields("PricePerOneEnergy", PricePerOneEnergy);
    fields("FailFirstAdditionalTime", FailFirstAdditionalTime);
    fields("FailSecondAdditionalTime", FailSecondAdditionalTime);
    fields("CoinBoosterProducts", CoinBoosterProducts);
    // The key is spelled exactly like the member.
    fields("CointBonusProducts", CointBonusProducts);
    fields("ExtraTimeSettings", ExtraTimeSettings);
}

}  // namespace Game
