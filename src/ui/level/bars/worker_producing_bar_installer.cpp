#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/feedback/producing_signals.h"
#include "ui/level/bars/named_blueprint.h"
#include "ui/level/bars/producing_bar_manager.h"

namespace Game {

/// The bars of workers producing, with the signals that their states send.
class WorkerProducingBarInstaller final : public Installer {
public:
    Asset<Template> BarTemplate{"ui/level/bars/worker_producing_bar"};

    void Describe(Fields& fields) override { fields("BarTemplate", BarTemplate); }

    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<WorkerProducingStartSignal, WorkerProducingStopSignal, WorkerProducingSpeedChangedSignal>();
        // Idle bars wait under the installer; a shown one stands under its holder of the level canvas.
        container.Bind<WorkerProducingBar::SecondPool>(Named(BarTemplate, std::string(WorkerProducingBar::HolderName)),
                                                       PoolSettings{.InitialSize = 2}, &Object());
        container.Bind<WorkerProducingBarManager>();
    }
};

const ComponentType<WorkerProducingBarInstaller> workerProducingBarInstallerType;

}  // namespace Game
