/*
 * Ties both coin amounts to their field names in preset data.
 */
#include "social/clans/clans_economics.h"

#include "engine/data/fields.h"

namespace Game {

void ClansEconomics::Describe(Fields& fields) {
    fields("CreatePrice", CreatePrice);
    fields("CoinsForHelp", CoinsForHelp);
}

}  // namespace Game
