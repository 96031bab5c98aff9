#pragma once

#include <vector>

#include "interactables/framework/providers/worker_icon_provider.h"
#include "interactables/kinds/staircases/staircase_entity.h"
#include "level/vocabulary/worker_settings.h"
#include "map/buildings/worker_provider_building.h"

namespace Game {

class IBuildingManager;

/// A staircase that is also the home of the workers who arrive through it: it makes no workers, but adopts the ones
/// that come out of it, and they stay counted inside it while they work on its sub-level.
class StaircaseBuildingEntity final : public StaircaseEntity,
                                      public IWorkerProviderBuilding,
                                      public IWorkerIconProvider {
public:
    // Designer settings.
    Game::WorkerBuildingSettings WorkerBuildingSettings;
    EWorkerType WorkerType = EWorkerType::Worker;

    void Describe(Fields& fields) override;
    /// Registers as a home.
    void Initialize() override;
    bool IsWorkerBuilding() const override { return true; }

    // The home of its workers.
    Engine::SceneObject* GetSceneObject() const override { return StaircaseEntity::GetSceneObject(); }
    bool IsProvideWorkers() const override { return true; }
    EWorkerType GetProvidedWorkerType() const override { return WorkerType; }
    void WorkerEnter(IWorker& worker) override;
    /// Workers stay counted inside while they are out at work.
    void WorkerExit(IWorker& /*worker*/) override {}
    int WorkerCount() const override { return static_cast<int>(_workers.size()); }
    int WorkerInBuildingCount() const override { return static_cast<int>(_workersInBuilding.size()); }
    WorkerSkinType GetWorkerSkinType() const override;

    // Where its workers stand, and their icons.
    std::vector<Engine::Vector3> GetWorkerPositions() const override;
    Engine::Vector3 GetWorkerPosition(int number) const override;
    Engine::Vector3 GetWorkerPosition(const IWorker& worker) const override;
    std::vector<Engine::Vector3> GetPositionWorkerIcons() const override;
    Engine::Vector3 GetPositionWorkerIcon(int number) const override;
    bool IsReverseIcon() const override { return false; }

private:
    std::vector<IWorker*> _workersInBuilding;
    std::vector<IWorker*> _workers;
    Inject<IBuildingManager> _buildingManager;
};

}  // namespace Game
