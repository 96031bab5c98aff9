#pragma once

#include "workers/worker_installer.h"

namespace Game {

/// Builds a worker of the kind that the designer names, made as simply as a dinosaur: the standard steps, the plain
/// animation, and no collider, shadow, effects, comics figure or input handler.
///
///     CustomWorkerInstaller: {WorkerType: Kangaroo, Speed: 2}
///     WorkerFacade: {WorkerType: Kangaroo}
class CustomWorkerInstaller final : public WorkerInstaller {
public:
    EWorkerType WorkerType = EWorkerType::Worker;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;
};

}  // namespace Game
