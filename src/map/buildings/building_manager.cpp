#include "map/buildings/building_manager.h"

#include "interactables/framework/providers/booster_provider.h"
#include "map/buildings/resource_provider_building.h"
#include "map/buildings/worker_provider_building.h"
#include "map/tasks/task_target.h"

namespace Game {

namespace {

bool HousesWorkers(const IWorkerProviderBuilding& home, EWorkerType type, ESubLevelType subLevel) {
    if (!home.IsProvideWorkers() || home.GetProvidedWorkerType() != type) {
        return false;
    }
    // Every home is a level object, and so a task target that knows its sub-level.
    const auto* target = dynamic_cast<const ITaskTarget*>(&home);
    return target != nullptr && target->GetSubLevelType() == subLevel;
}

}  // namespace

void BuildingManager::RegisterBuilding(IBuilding& building) {
    _buildings.push_back(&building);
}

IWorkerProviderBuilding* BuildingManager::GetBuildingForWorkerType(EWorkerType type, ESubLevelType subLevel) const {
    for (IWorkerProviderBuilding* home : GetAllOf<IWorkerProviderBuilding>()) {
        if (HousesWorkers(*home, type, subLevel)) {
            return home;
        }
    }
    return nullptr;
}

std::vector<IResourceProviderBuilding*> BuildingManager::GetResourceProvider() const {
    return GetAllOf<IResourceProviderBuilding>();
}

std::vector<IBoosterProvider*> BuildingManager::GetAllBoosterProvider() const {
    return GetAllOf<IBoosterProvider>();
}

std::vector<IBuilding*> BuildingManager::GetAllBuildings() const {
    return _buildings;
}

template <class T>
std::vector<T*> BuildingManager::GetAllOf() const {
    std::vector<T*> found;
    for (IBuilding* building : _buildings) {
        if (auto* wanted = dynamic_cast<T*>(building)) {
            found.push_back(wanted);
        }
    }
    return found;
}

}  // namespace Game
