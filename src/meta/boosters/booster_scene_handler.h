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
    Inject<SignalBus> _signalBus;
    Inject<IInteractableManager> _interactableManager;
    Inject<IWorkerManager> _workerManager;
    Inject<SceneManager> _sceneManager;
    Inject<WindowManager> _windowManager;
    Inject<BoosterManager> _boosterManager;
    Inject<std::vector<BoosterSceneSettings>> _boostersSettings{"BoostersSettings"};
};

}  // namespace Game
