#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_installer.h"
#include "interactables/homes/aviability_upgrade_audio_handler.h"
#include "interactables/homes/worker_building.h"

namespace Game {

/// Composes a worker home: the home itself is the controller, also as the home of its workers, and it sounds when it
/// can be upgraded.
class WorkerBuildingInstaller final : public InteractableInstaller {
public:
    void InstallBindings(DiContainer& container) override {
        InteractableInstaller::InstallBindings(container);
        container.Bind<AviabilityUpgradeAudioHandler>();
    }

protected:
    void BindController(DiContainer& container) override {
        auto& home = Object().RequireComponent<WorkerBuilding>();
        BindStateController(container, home);
        // The same object under the home's own faces; the controller's binding alone runs its life cycle.
        container.BindInstance(home)
            .As<IWorkerProviderBuilding, IBuilding, IWorkerPositionProvider, IWorkerIconProvider, IUpgradeProvider>();
    }
};

const ComponentType<WorkerBuildingInstaller> workerBuildingInstallerType;

}  // namespace Game
