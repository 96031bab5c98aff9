#include "engine/container/installer.h"
#include "map/interactables/interactable_manager.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

/// Declares the level-wide signals of level objects on the level scene's bus, so that objects in their own containers
/// can reach each other with them.
class InteractableManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<BaseBuildingUpgrade, InteractableDestroyedSignal, InteractableCreatedSignal,
                                InteractableDeattachedSignal, FrozenStateChangedSignal, FarmTruckStateChangedSignal,
                                CheckFreeTruckSignal, WoodpileStateChangedSignal, CheckFreeWoodpileSignal,
                                TruckStateChangedSignal, DroppableTargetCreatedSignal, IncubatorResetSignal,
                                AnimationLoopSignal, FlyingStateControllerMoveCompleteSignal, StateChangedGlobalSignal,
                                TapableSwitchableChangedSignal, SpawnEnemySignal, DroppedResourcesCollectedSignal,
                                InteractionFinishedGlobalSignal>();
        container.Bind<InteractableManager>().As<IInteractableManager>();
        // The level-time booster manager is bound with the level timer that it adds to.
    }
};

const ComponentType<InteractableManagerInstaller> interactableManagerInstallerType;

}  // namespace Game
