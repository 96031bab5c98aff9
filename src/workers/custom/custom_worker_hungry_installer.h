#pragma once

#include "workers/dinosaur/dinosaur_hungry_installer.h"

namespace Game {

/// Builds a custom hungry worker: its own controller and view, and the standard steps.
///
///     CustomWorkerHungryInstaller: {WorkerType: Kangaroo, NeedFeed: false}
///     WorkerFacade: {WorkerType: Kangaroo}
///     children:
///       View: {CustomWorkerHungryView: {}, children: {up_right: ..., down_right: ..., down: ...}}
class CustomWorkerHungryInstaller final : public HungryWorkerInstaller {
public:
    /// False: it feeds itself each time it goes home, and its home need only wake it once.
    bool NeedFeed = true;

    void Describe(Fields& fields) override;

protected:
    void BindWorkerController(DiContainer& container) override;
    void BindWorkerView(DiContainer& container) override;
};

}  // namespace Game
