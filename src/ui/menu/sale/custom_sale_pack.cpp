/*
 * Binds the keys of a pack's template to its public fields; SaleCustomWindow fills the widgets, as
 * the pack has no behaviour of its own.
 */
#include "ui/menu/sale/custom_sale_pack.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"

namespace Game {

const ComponentType<CustomSalePack> customSalePackType;

void CustomSalePack::Describe(Fields& fields) {
    fields("PackTransform", PackTransform);
    fields("Background", Background);
    fields("BuyButton", BuyButton);
    fields("BuyText", BuyText);
    fields("CoinsCount", CoinsCount);
    fields("ItemSlots", ItemSlots);
    fields("DiscountValue", DiscountValue);
}

}  // namespace Game
