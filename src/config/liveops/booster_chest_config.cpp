/*
 * Binds a booster chest's fields to their document keys; the entries of Contents are
 * BoosterChestContent records, which have a Describe of their own.
 */
#include "config/liveops/booster_chest_config.h"

#include "engine/data/fields.h"

namespace Game {

void BoosterChestContent::Describe(Fields& fields) {
    fields("Booster", Booster);
    fields("Count", Count);
    fields("Chance", Chance);
}

void BoosterChestConfig::Describe(Fields& fields) {
    fields("unnyId", unnyId);
    fields("MinAppearanceLevel", MinAppearanceLevel);
    fields("AdViewsRequired", AdViewsRequired);
    fields("Contents", Contents);
}

}  // namespace Game
