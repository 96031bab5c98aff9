#pragma once

#include "workers/worker_installer.h"

namespace Game {

class StateController;

/// Builds a runner: a worker that takes no tasks, waits until its way to the target object opens, runs there, sets
/// it going and is gone. Placed inside the object it belongs to, it moves out to the scene's root as it is built.
///
///     Runner:
///       base: workers/runner
///       RunnerInstaller: {TargetController: ../../gate, IsCustomState: true, CustomState: 3}
class RunnerInstaller final : public WorkerInstaller {
public:
    StateController* TargetController = nullptr;
    /// One looping clip for every move, only the facing following the way.
    bool IsSimpleAnimation = false;
    /// On arrival, set the target's state `CustomState` instead of moving it one on.
    bool IsCustomState = false;
    int CustomState = 0;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;

protected:
    void BindWorkerController(DiContainer& container) override;
    void BindHandlers(DiContainer& container) override;
    void BindAnimationController(DiContainer& container) override;
    EWorkerType GetWorkerType() const override { return EWorkerType::Citizen; }

private:
    void DetachFromOwner();
};

}  // namespace Game
