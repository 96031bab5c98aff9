#pragma once

#include "engine/async/routine.h"
#include "interactables/framework/providers/upgrade_provider.h"
#include "interactables/framework/providers/worker_icon_provider.h"
#include "interactables/framework/state_controller.h"
#include "level/vocabulary/worker_settings.h"
#include "map/buildings/worker_provider_building.h"

namespace Game {

class FXUpgradeBuilding;
class IBuildingManager;
class IWorkerManager;
class WorkerFacade;
class WorkerIconController;
struct WorkerBusySignal;
struct WorkerFreeSignal;

/// The home of one kind of workers. Its states are its levels: it makes its first workers when the level is set up and
/// one more each time it is upgraded, registers as its kind's home, gives every worker its place and icon, and dresses
/// them in the simple or the super look.
class WorkerBuilding : public StateController,
                       public IWorkerProviderBuilding,
                       public IWorkerIconProvider,
                       public IUpgradeProvider {
public:
    // Designer settings.
    Game::WorkerBuildingSettings WorkerBuildingSettings;
    EWorkerType WorkerType = EWorkerType::Worker;
    Asset<Template> WorkerTemplate;
    /// The highest state that a tap upgrades to, which is also the home's last; 0 for the last of its states.
    int MaximumState = 0;

    void Describe(Fields& fields) override;

    // Life in the level.
    void Initialize() override;
    /// The home's own step: the next level shows, and only the object itself hears of it.
    void NextState() override;
    bool IsLastState() const override;
    bool IsInteractable() const override;
    bool IsAvailableBonus() const override;
    bool IsShowingHint() const override;
    /// An upgrade: the home climbs a level and makes one more worker.
    void OnInteractionFinished(int multiplier) override;

    // Boosters and bonuses.
    void AppliedBooster(const BoosterSceneSettings& settings) override;
    void AppliedBonus(BonusType bonusType, const ResourceStacks& stacks) override;
    void RemoveBonus(BonusType bonusType) override;
    /// False while a van is still on its way to the home; the staging of the production van waits on it.
    bool IsReady() const;

    // The home of its workers.
    Engine::SceneObject* GetSceneObject() const override { return StateController::GetSceneObject(); }
    bool IsProvideWorkers() const override { return true; }
    EWorkerType GetProvidedWorkerType() const override { return WorkerType; }
    void WorkerEnter(IWorker& worker) override;
    void WorkerExit(IWorker& worker) override;
    int WorkerCount() const override { return static_cast<int>(_workers.size()); }
    /// Every worker it has made, in the order they were made.
    const std::vector<IWorker*>& GetWorkers() const { return _workers; }
    int WorkerInBuildingCount() const override { return static_cast<int>(_workersInBuilding.size()); }
    WorkerSkinType GetWorkerSkinType() const override;

    // Where its workers stand, and their icons.
    std::vector<Vector3> GetWorkerPositions() const override;
    Vector3 GetWorkerPosition(int number) const override;
    Vector3 GetWorkerPosition(const IWorker& worker) const override;
    std::vector<Vector3> GetPositionWorkerIcons() const override;
    Vector3 GetPositionWorkerIcon(int number) const override;
    bool IsReverseIcon() const override;

    // Its levels.
    /// Clamps the highest level to the states, and lets taps reach every level below it.
    void UpdateState() override;
    int GetMaxState() const override { return MaximumState; }

    /// Makes a worker of the home's template for that place, shown or hidden.
    IWorker* CreateWorker(int workerIndex, bool isEnable);
    /// Takes in a worker made for this home, by the home itself or by a state that spawns workers.
    void CreatedWorker(IWorker& worker);
    void UpgradeBuilding();

protected:
    void Construct() override;

private:
    /// One worker for an upgrade: made hidden at once, then shown waving in its home at the next physics step.
    Routine CreateUpgradeWorker();
    void CopyLastingMultipliers(IWorker& worker) const;
    /// Hands the worker the home's simple and super looks, when it has them.
    void DressInHomeLooks(IWorker& worker) const;
    void DressAll(WorkerSkinType skinType) const;
    void ClimbToLastState();
    /// Its own workers' icons dim while they work and light again when they are free.
    void OnWorkerBusy(const WorkerBusySignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);
    bool IsOwnWorker(const IWorker* worker) const;

    std::vector<IWorker*> _workers;
    std::vector<IWorker*> _workersInBuilding;
    /// The level's super-worker bonus runs: workers made meanwhile come out super too.
    bool _isSuperWorkerBonusActive = false;
    Inject<IBuildingManager> _buildingManager;
    Inject<IWorkerManager> _workerManager;
    Inject<GameManager> _gameStates;
    /// The row of icons over the home, when its template has one.
    InjectOptional<WorkerIconController> _workerIcons;
    InjectOptional<FXUpgradeBuilding> _fxUpgradeBuilding;
};

}  // namespace Game
