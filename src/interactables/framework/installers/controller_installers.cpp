#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/handlers/several_worker_outline_handler.h"
#include "interactables/framework/installers/custom_pipeline_installer.h"
#include "interactables/framework/portable_state_controller.h"
#include "interactables/framework/several_worker_state_controller.h"
#include "interactables/framework/state_controller.h"

// The installers that differ from the custom-pipeline installer only in the controller that they bind.

namespace Game {

/// An object that workers carry from stop to stop.
class PortableInstaller final : public CustomPipelineInstaller {
protected:
    void BindController(DiContainer& container) override {
        BindStateController(container, Object().RequireComponent<PortableStateController>())
            .As<PortableStateController>();
    }
};

/// An object that several workers work at fixed spots.
class SeveralWorkerInstaller final : public CustomPipelineInstaller {
protected:
    void BindController(DiContainer& container) override {
        auto& controller = Object().RequireComponent<SeveralWorkerStateController>();
        BindStateController(container, controller);
        container.BindInstance(controller).As<IWorkerPositionProvider, IWorkerHandlerProvider>();
    }

    /// Its workers come one at a time whatever the queue's mode.
    void BindOutlineHandler(DiContainer& container, ETaskManagerMode /*mode*/) override {
        container.Bind<SeveralWorkerOutlineHandler>();
    }
};

const ComponentType<PortableInstaller> portableInstallerType;
const ComponentType<SeveralWorkerInstaller> severalWorkerInstallerType;

}  // namespace Game
