/*
 * Lets a staircase serve as a worker building: it registers with the building manager and lists
 * the workers that enter. Nothing here takes a worker off the lists, so the counts only grow, and
 * a worker's index doubles as its stand number. Stands and icons are worked out by
 * `WorkerBuildingSettings` from the staircase's position.
 */
#include "interactables/kinds/staircases/staircase_building_entity.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "map/buildings/i_building_manager.h"
#include "workers/worker.h"

namespace Game {

const ComponentType<StaircaseBuildingEntity> staircaseBuildingEntityType;

void StaircaseBuildingEntity::Describe(Fields& fields) {
    StaircaseEntity::Describe(fields);
    fields("WorkerBuildingSettings", WorkerBuildingSettings);
    fields("WorkerType", WorkerType);
}

void StaircaseBuildingEntity::Initialize() {
    StaircaseEntity::Initialize();
    _buildingManager->RegisterBuilding(*this);
}

void StaircaseBuildingEntity::WorkerEnter(IWorker& worker) {
    // With neither skin set, the worker keeps the skins it arrived with.
    if (WorkerBuildingSettings.SimpleSkin || WorkerBuildingSettings.SuperSkin) {
        worker.UpdateWorkerSkins(WorkerBuildingSettings.SimpleSkin.Get(), WorkerBuildingSettings.SuperSkin.Get());
    }
    // Boosters affect the standard type alone; other workers get the simple look even while a
    // super booster is applied.
    worker.SetSkin(worker.GetWorkerType() == EWorkerType::Worker ? GetWorkerSkinType() : WorkerSkinType::Simple);
    // A worker that enters again is not listed twice, which keeps the counts and stand numbers
    // steady. Its skin and the `WorkerEnter()` call are still repeated.
    if (std::ranges::find(_workers, &worker) == _workers.end()) {
        _workers.push_back(&worker);
        _workersInBuilding.push_back(&worker);
    }
    worker.WorkerEnter(*this);
}

WorkerSkinType StaircaseBuildingEntity::GetWorkerSkinType() const {
    const std::vector<BoosterSceneSettings> boosters = GetAppliedBoosters();
    const bool hasSuperBooster = std::ranges::any_of(
        boosters, [](const BoosterSceneSettings& booster) { return booster.BoosterType == BoosterType::SuperWorker; });
    return hasSuperBooster ? WorkerSkinType::SuperWorker : WorkerSkinType::Simple;
}

std::vector<Engine::Vector3> StaircaseBuildingEntity::GetWorkerPositions() const {
    return WorkerBuildingSettings.GetStands(Object().GetPosition());
}

Engine::Vector3 StaircaseBuildingEntity::GetWorkerPosition(int number) const {
    return WorkerBuildingSettings.GetStand(Object().GetPosition(), number);
}

Engine::Vector3 StaircaseBuildingEntity::GetWorkerPosition(const IWorker& worker) const {
    // Stands go by order of arrival, counted from zero: the third worker listed gets stand 2. A
    // worker that never entered gets the staircase's own position.
    const auto found = std::ranges::find(_workers, &worker);
    return found != _workers.end() ? GetWorkerPosition(static_cast<int>(found - _workers.begin()))
                                   : Object().GetPosition();
}

std::vector<Engine::Vector3> StaircaseBuildingEntity::GetPositionWorkerIcons() const {
    return WorkerBuildingSettings.GetIcons(Object().GetPosition());
}

Engine::Vector3 StaircaseBuildingEntity::GetPositionWorkerIcon(int number) const {
    return WorkerBuildingSettings.GetIcon(Object().GetPosition(), number);
}

}  // namespace Game
