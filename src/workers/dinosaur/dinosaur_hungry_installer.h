#pragma once

#include "workers/worker_installer.h"

namespace Game {

/// Builds a worker that must be fed between its jobs: its view is also its hunger, it keeps the standard animation,
/// and it has no input handler, shadow or comics figure, so it can be neither tapped nor dragged. Its container also
/// declares the signals of the object being worked.
class HungryWorkerInstaller : public WorkerInstaller {
public:
    /// The type its worker model reports to the level.
    EWorkerType WorkerType = EWorkerType::DinosaurHungry;

    void Describe(Fields& fields) override;

protected:
    void BindHandlers(DiContainer& container) override;
    void DeclareSignals(DiContainer& container) override;
    EWorkerType GetWorkerType() const override { return WorkerType; }
    /// The view of that kind among the children, under its faces and as the hunger.
    void BindHungryView(DiContainer& container, WorkerView& view);
};

/// Builds a hungry dinosaur: its own controller and view, and the steps of hungry work and of waiting for food.
///
///     DinosaurHungryInstaller: {WorkerType: DinosaurHungry, Speed: 1.2}
///     WorkerFacade: {WorkerType: DinosaurHungry}
///     children:
///       View: {DinosaurHungryView: {}, children: {up_right: ..., down_right: ..., down: ...}}
class DinosaurHungryInstaller final : public HungryWorkerInstaller {
protected:
    void BindWorkerController(DiContainer& container) override;
    void SetupTaskFactories(DiContainer& container) override;
    void BindWorkerView(DiContainer& container) override;
};

}  // namespace Game
