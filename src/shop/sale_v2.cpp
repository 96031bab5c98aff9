#include "shop/sale_v2.h"

#include "engine/data/fields.h"

namespace Game {

void Sale::Describe(Fields& fields) {
    PremiumProduct::Describe(fields);
    fields("SaleId", SaleId);
    fields("NonPayersOnly", NonPayersOnly);
}

void SaleV2::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Icon", Icon);
    fields("NonPayersOnly", NonPayersOnly);
    fields("IsInfiniteSale", IsInfiniteSale);
    fields("Placement", Placement);
    fields("Products", Products);
}

}  // namespace Game
