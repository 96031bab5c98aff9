/*
 * Reads the worker type from the template, then hands the setup to the shared simple-worker
 * function. InstallBindings does not call the base version, so the base's own binding steps run
 * only if that function brings them in.
 */
#include "workers/custom/custom_worker_installer.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "workers/custom/custom_worker_controller.h"
#include "workers/dinosaur/dinosaur_installer.h"

namespace Game {

void CustomWorkerInstaller::Describe(Fields& fields) {
    WorkerInstaller::Describe(fields);
    fields("WorkerType", WorkerType);
}

void CustomWorkerInstaller::InstallBindings(DiContainer& container) {
    // Designated initialisers must keep the order in which the struct declares its members. The
    // audio settings go in as a pointer to this installer's member.
    const SimpleWorkerSettings settings{.WorkerType = WorkerType,
                                        .Speed = Speed,
                                        .Epsilon = Epsilon,
                                        .GoHomeTimeout = GoHomeTimeout,
                                        .WorkerAudioSettings = &WorkerAudioSettings};
    // The one part that differs by kind, the controller, is bound by this callback.
    InstallSimpleWorker(container, Object(), settings, [](DiContainer& scope) {
        scope.Bind<CustomWorkerController>().As<CustomWorkerController, IWorkerController, IWorkerTapProvider>();
    });
}

const ComponentType<CustomWorkerInstaller> customWorkerInstallerType;

}  // namespace Game
