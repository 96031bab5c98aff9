#include "core/prelude.h"
#include "engine/container/di_container.h"
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "level/feedback/producing_signals.h"

namespace Game {

/// The producing bars of objects where a worker produces: declares their three signals on the level scene's bus, where
/// the states fire them.
class WorkerProducingBarInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<WorkerProducingStartSignal, WorkerProducingStopSignal, WorkerProducingSpeedChangedSignal>();
        // TODO: bind the worker producing bar manager and the pool of its bar template once the world-space bars exist.
    }
};

const ComponentType<WorkerProducingBarInstaller> workerProducingBarInstallerType;

}  // namespace Game
