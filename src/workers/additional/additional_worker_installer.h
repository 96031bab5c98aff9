#pragma once

#include "workers/worker_installer.h"

namespace Game {

/// Builds a worker that vanishes into its home: its own facade, view and animation, no shadow, no comics figure, and
/// no playing handler, so nothing brings it home when it is cut off.
class AdditionalWorkerInstaller final : public WorkerInstaller {
protected:
    void BindFacade(DiContainer& container) override;
    void BindWorkerView(DiContainer& container) override;
    void BindHandlers(DiContainer& container) override;
};

}  // namespace Game
