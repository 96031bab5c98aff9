/*
 * Registers the building once its base is initialised, and answers whether its gifts cover a list
 * of wanted stacks, reading the gifts anew on each call.
 */
#include "interactables/kinds/trade/storage_building.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "map/buildings/i_building_manager.h"

namespace Game {

void StorageBuilding::Initialize() {
    ForwardStateController::Initialize();
    _buildingManager->RegisterBuilding(*this);
}

bool StorageBuilding::CheckResources(const ResourceStacks& stacks) const {
    const ResourceStacks give = GetGiveResources();
    const auto isCovered = [&give](const ResourceStack& wanted) {
        // A single held stack must cover the want; amounts are not added up, so two held stacks of
        // 3 do not cover 5.
        return std::ranges::any_of(give, [&wanted](const ResourceStack& held) {
            return held.ResourceType == wanted.ResourceType && held.ResourceCount >= wanted.ResourceCount;
        });
    };
    return std::ranges::all_of(stacks, isCovered);
}

const ComponentType<StorageBuilding> storageBuildingType;

}  // namespace Game
