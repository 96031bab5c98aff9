#include "engine/container/installer.h"
#include "map/workers/worker_manager.h"
#include "map/workers/worker_signals.h"

namespace Game {

/// The level's register of workers and its signals.
class WorkerManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<WorkerBusySignal, WorkerFreeSignal, WorkerCreatedSignal, WorkerSpeedUpdatedSignal>();
        // The register also makes the workers from their templates.
        container.Bind<WorkerManager>().As<IWorkerManager>();
    }
};

const ComponentType<WorkerManagerInstaller> workerManagerInstallerType;

}  // namespace Game
