#pragma once

#include "workers/worker_installer.h"

namespace Game {

/// Builds a hungry dinosaur: its own controller and view (the view is also its hunger), the standard animation, the
/// steps of hungry work and of waiting for food, and no input handler, shadow or comics figure, so it can be neither
/// tapped nor dragged.
///
///     DinosaurHungryInstaller: {WorkerType: DinosaurHungry, Speed: 1.2}
///     WorkerFacade: {WorkerType: DinosaurHungry}
///     children:
///       View: {DinosaurHungryView: {}, children: {up_right: ..., down_right: ..., down: ...}}
class DinosaurHungryInstaller final : public WorkerInstaller {
public:
    /// The type its worker model reports to the level.
    EWorkerType WorkerType = EWorkerType::DinosaurHungry;

    void Describe(Fields& fields) override;

protected:
    void BindWorkerController(DiContainer& container) override;
    void SetupTaskFactories(DiContainer& container) override;
    void BindWorkerView(DiContainer& container) override;
    void BindHandlers(DiContainer& container) override;
    void DeclareSignals(DiContainer& container) override;
    EWorkerType GetWorkerType() const override { return WorkerType; }
};

/// The signals of the object being worked that a hungry worker's container declares as well.
void DeclareHungryWorkerSignals(DiContainer& container);

}  // namespace Game
