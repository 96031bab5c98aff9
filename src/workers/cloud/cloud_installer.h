#pragma once

#include "workers/worker_installer.h"

namespace Game {

/// Builds a cloud: its flying controller, its one-figure view, its pulsing animation and the tap that sends it to the
/// nearest object of its kind. Its worker model keeps the standard type; the level knows it by its facade's type.
///
///     CloudInstaller: {Speed: 2.5}
///     WorkerFacade: {WorkerType: Cloud}
///     children:
///       View: {CloudView: {}, children: {down: ...}}
class CloudInstaller final : public WorkerInstaller {
protected:
    void BindWorkerController(DiContainer& container) override;
    void SetupTaskFactories(DiContainer& container) override;
    void BindWorkerView(DiContainer& container) override;
    void BindInputHandler(DiContainer& container) override;
};

}  // namespace Game
