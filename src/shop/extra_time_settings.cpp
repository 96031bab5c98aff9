/*
 * Pairs each extra-time value with the key that Fields knows it by.
 */
#include "shop/extra_time_settings.h"

#include "engine/data/fields.h"

namespace Game {

void ExtraTimeSettings::Describe(Fields& fields) {
    fields("Price", Price);
    fields("Time", Time);
    fields("AbTestTime", AbTestTime);
}

}  // namespace Game
