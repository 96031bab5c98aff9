#include "engine/scene/component_type.h"
#include "workers/citizens/citizen_installer.h"
#include "workers/citizens/flooded_controller.h"
#include "workers/citizens/flooded_playing_handler.h"

namespace Game {

/// Composes a flooded citizen: a citizen with the flooded route and its playing handler.
class FloodedInstaller final : public CitizenInstaller {
protected:
    void BindWorkerController(DiContainer& container) override {
        container.Bind<FloodedController>()
            .As<FloodedController, CitizenController, IWorkerController, IWorkerTapProvider>();
        BindControllerSettings(container);
    }

    void BindHandlers(DiContainer& container) override { container.Bind<FloodedPlayingHandler>(); }
};

const ComponentType<FloodedInstaller> floodedInstallerType;

}  // namespace Game
