#include "core/collections/linq_extensions.h"

#include "meta/rewards/chest_set.h"

namespace Game {

namespace {

ChestSetItemType ReworkedType(ChestSetItemType type) {
    switch (type) {
        case ChestSetItemType::AccelerationBooster:
            return ChestSetItemType::QuickResourcesBooster;
        case ChestSetItemType::FireworksStrikeBonus:
            return ChestSetItemType::SuperWorkerBonus;
        case ChestSetItemType::QuickResourcesBonus:
            return ChestSetItemType::AccelerationBonus;
        case ChestSetItemType::SuperWorkerBooster:
            return ChestSetItemType::FireworksStrikeBooster;
        case ChestSetItemType::AccelerationBoosterInfinity:
            return ChestSetItemType::QuickResourcesBoosterInfinity;
        case ChestSetItemType::SuperWorkerBoosterInfinity:
            return ChestSetItemType::FireworksStrikeBoosterInfinity;
        default:
            return type;
    }
}

}  // namespace

ChestSetItem& LinqExtensions::ConvertToABTestItem(ChestSetItem& item) {
    item.ItemType = ReworkedType(item.ItemType);
    return item;
}

}  // namespace Game
