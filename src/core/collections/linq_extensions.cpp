/*
 * Swaps the item's type for its A/B-test counterpart in place and returns the same item for
 * chaining.
 */
#include "core/collections/linq_extensions.h"

#include "meta/rewards/enum_extensions.h"
#include "meta/rewards/chest_set.h"

namespace Game {

ChestSetItem& LinqExtensions::ConvertToABTestItem(ChestSetItem& item) {
    item.ItemType = EnumExtensions::ConvertToABTestItem(item.ItemType);
    return item;
}

}  // namespace Game
