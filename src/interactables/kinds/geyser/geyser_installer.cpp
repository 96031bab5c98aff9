#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_installer.h"
#include "interactables/kinds/geyser/geyser.h"

namespace Game {

/// Composes a geyser: the geyser itself is the controller, also as the home of its cloud and as what a script resets.
class GeyserInstaller final : public InteractableInstaller {
protected:
    void BindController(DiContainer& container) override {
        auto& geyser = Object().RequireComponent<Geyser>();
        BindStateController(container, geyser);
        // The same object under its other faces; the controller's binding alone runs its life cycle.
        container.BindInstance(geyser)
            .As<IWorkerProviderBuilding, IBuilding, IWorkerPositionProvider, IFastResetProvider>();
    }
};

const ComponentType<GeyserInstaller> geyserInstallerType;

}  // namespace Game
