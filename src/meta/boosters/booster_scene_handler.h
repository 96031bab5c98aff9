#pragma once

#include <deque>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/container/injectable.h"
#include "meta/boosters/booster_scene_settings.h"
#include "meta/boosters/booster_type.h"

namespace Game {

class AsyncManager;
class BoosterManager;
class FireworksStrikeHandler;
class FXAdditionalWorkerManager;
class FXPlayer;
class FXDropResourcesManager;
class FXFloatingResourcesManager;
class FXUpgradeBuilding;
class IBuildingManager;
class IInteractableManager;
class IResourceManager;
class IWorker;
class IWorkerManager;
class SceneManager;
class UIGameCanvas;
class WindowManager;
struct BoostersStartAppliedSignal;
struct WorkerSpeedMultiplier;

/// The boosters staged on the current level, as the level's objects ask after them.
class IBoosterSceneHandler {
public:
    virtual ~IBoosterSceneHandler() = default;

    /// The level's record of the booster; one without stacks or numbers when the level has none.
    virtual const BoosterSceneSettings* GetBoosterSettings(BoosterType type) const = 0;
};

/// Stages the boosters of a level start on the map, one kind after the other in a fixed order, before play begins,
/// and remembers which kinds it staged.
class BoosterSceneHandler final : public Service,
                                  public IBoosterSceneHandler,
                                  public IInitializable,
                                  public IDisposable {
public:
    const BoosterSceneSettings* GetBoosterSettings(BoosterType type) const override;
    const std::vector<BoosterType>& GetAppliedBoosters() const { return _appliedBoosters; }

    void Initialize() override;
    void Dispose() override;

private:
    void OnBoostersStartApplied(const BoostersStartAppliedSignal& signal);
    Routine ApplyingBoosters(const std::vector<BoosterType>* boosterList);
    Routine ApplyAcceleration();
    Routine ApplyQuickResources();
    Routine ApplyStartPack();
    Routine ApplyUpgradeBuildings();
    Routine ApplyProductionVan();
    Routine ApplySuperWorker();
    Routine ApplyFireworksStrike();
    void GiveToBoosterProviders(BoosterType type);
    void AddMultiplier(const std::vector<IWorker*>& workers, BoosterType type, const WorkerSpeedMultiplier& pattern);
    std::vector<IWorker*> MainWorkers() const;
    void PlaySound(BoosterType type);
    /// The booster's briefing icon pops in the middle of the view; the step goes on once it has gone.
    Routine ShowIcon(BoosterType type);
    /// A ball of sparkles flies from before the map to `target` in `seconds` and bursts there; the flights of a step
    /// run side by side, and the step's own wait decides when it goes on.
    void FlySparkle(Vector3 target, float seconds, Vector3 lift = {});
    void FlySparklesToWorkers(const std::vector<IWorker*>& workers, float seconds);

    std::vector<BoosterType> _appliedBoosters;
    /// Records made for kinds that the designer list lacks; a deque keeps the handed-out addresses.
    mutable std::deque<BoosterSceneSettings> _missingSettings;
    RoutineHandle _routine;

    Inject<AsyncManager> _asyncManager;
    Inject<IBuildingManager> _buildingManager;
    Inject<FireworksStrikeHandler> _fireworksStrikeHandler;
    Inject<IResourceManager> _resourceManager;
    Inject<FXDropResourcesManager> _fxDropResourcesManager;
    Inject<FXFloatingResourcesManager> _fxFloatingResourcesManager;
    Inject<FXAdditionalWorkerManager> _fxAdditionalWorkerManager;
    Inject<FXUpgradeBuilding> _fxUpgradeBuilding;
    InjectOptional<UIGameCanvas> _uiGameCanvas;
    Inject<FXPlayer> _fxPlayer;
    Inject<Asset<Template>> _sparkleSphere{"SparkleSphere"};
    Inject<Asset<Template>> _sparkleUp{"SparkleUp"};
    Inject<SignalBus> _signalBus;
    Inject<IInteractableManager> _interactableManager;
    Inject<IWorkerManager> _workerManager;
    Inject<SceneManager> _sceneManager;
    Inject<WindowManager> _windowManager;
    Inject<BoosterManager> _boosterManager;
    Inject<std::vector<BoosterSceneSettings>> _boostersSettings{"BoostersSettings"};
};

}  // namespace Game
