#pragma once

#include <vector>

#include "interactables/framework/providers/fast_reset_provider.h"
#include "interactables/framework/state_controller.h"
#include "level/vocabulary/worker_settings.h"
#include "map/buildings/worker_provider_building.h"

namespace Game {

class IBuildingManager;
class IWorkerManager;

/// The home of the cloud. Opened by an ordinary work, it makes its one cloud; every time the cloud comes home it
/// recharges it for the recharge state's work time, under a producing bar, and then lets it out again. Its states: 0
/// closed, 1 open with the cloud out, and the last, recharging with the cloud inside. It never closes again.
///
///     Geyser:
///       WorkerTemplate: workers/cloud
///       WorkerBuildingSettings: {WorkerStartPositions: [{position: [0.8, -0.4]}]}
class Geyser final : public StateController, public IWorkerProviderBuilding, public IFastResetProvider {
public:
    // Designer settings.
    Game::WorkerBuildingSettings WorkerBuildingSettings;
    EWorkerType WorkerType = EWorkerType::Cloud;
    Asset<Template> WorkerTemplate;

    void Describe(Fields& fields) override;

    // Life in the level.
    void Initialize() override;
    void Tick() override;
    /// The opening: the geyser opens and makes its cloud; later work changes nothing.
    void OnInteractionFinished(int multiplier) override;
    bool IsLastState() const override;
    int GetMaxState() const { return GetStatesCount() - 1; }
    bool IsAvailableBonus() const override;
    bool IsShowingHint() const override;

    // The home of its cloud.
    Engine::SceneObject* GetSceneObject() const override { return StateController::GetSceneObject(); }
    bool IsProvideWorkers() const override { return true; }
    EWorkerType GetProvidedWorkerType() const override { return WorkerType; }
    /// The cloud goes in to recharge.
    void WorkerEnter(IWorker& worker) override;
    /// The cloud is out: the geyser is open again.
    void WorkerExit(IWorker& worker) override;
    int WorkerCount() const override { return static_cast<int>(_workers.size()); }
    int WorkerInBuildingCount() const override { return WorkerCount(); }
    /// Super while a super-worker booster acts on it; bonuses are not asked.
    WorkerSkinType GetWorkerSkinType() const override;
    std::vector<Vector3> GetWorkerPositions() const override;
    Vector3 GetWorkerPosition(int number) const override;
    Vector3 GetWorkerPosition(const IWorker& worker) const override;

    // A script's reset: a recharge ends at once.
    bool IsAviabilityReset() const override { return IsLastState(); }
    void Reset() override { _timeout = 0; }

private:
    void CreateCloud();
    void Recharge();

    std::vector<IWorker*> _workers;
    float _timeout = 0;
    /// How fast a recharge runs down.
    float _boosterMultiplier = 1;
    /// The enter and exit right after the cloud is made leave the geyser as it is.
    bool _isIgnoreInitial = true;
    Inject<IBuildingManager> _buildingManager;
    Inject<IWorkerManager> _workerManager;
    Inject<GameManager> _gameStates;
};

}  // namespace Game
