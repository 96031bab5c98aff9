/*
 * RegisterBuilding tests each building's kinds once and files it in the matching lists, and the
 * queries then read those lists without casting again. The lists hold plain pointers that the
 * manager does not own, and the getters hand out copies of them.
 */
#include "map/buildings/building_manager.h"

#include "interactables/framework/providers/booster_provider.h"
#include "map/buildings/resource_provider_building.h"
#include "map/buildings/worker_provider_building.h"
#include "map/tasks/task_target.h"

namespace Game {

void BuildingManager::RegisterBuilding(IBuilding& building) {
    _buildings.push_back(&building);
    if (auto* home = dynamic_cast<IWorkerProviderBuilding*>(&building)) {
        // Every home is a level object, and so a task target that knows its sub-level.
        _homes.push_back({home, dynamic_cast<const ITaskTarget*>(home)});
    }
    ListIf(building, _resourceProviders);
    ListIf(building, _boosterProviders);
}

IWorkerProviderBuilding* BuildingManager::GetBuildingForWorkerType(EWorkerType type, ESubLevelType subLevel) const {
    for (const Home& home : _homes) {
        // Whether a home provides workers, and of which type, is asked at each call and not stored
        // at registration. Among several matches the earliest registered wins, and a home that is
        // not a task target is passed over.
        if (home.Building->IsProvideWorkers() && home.Building->GetProvidedWorkerType() == type &&
            home.Target != nullptr && home.Target->GetSubLevelType() == subLevel) {
            return home.Building;
        }
    }
    return nullptr;
}

std::vector<IResourceProviderBuilding*> BuildingManager::GetResourceProvider() const {
    return _resourceProviders;
}

std::vector<IBoosterProvider*> BuildingManager::GetAllBoosterProvider() const {
    return _boosterProviders;
}

std::vector<IBuilding*> BuildingManager::GetAllBuildings() const {
    return _buildings;
}

template <class T>
void BuildingManager::ListIf(IBuilding& building, std::vector<T*>& list) {
    // A building of several kinds lands in several lists, since each call tests for its own kind
    // alone.
    if (auto* wanted = dynamic_cast<T*>(&building)) {
        list.push_back(wanted);
    }
}

}  // namespace Game
