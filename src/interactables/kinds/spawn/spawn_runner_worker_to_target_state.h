#pragma once

#include "interactables/kinds/spawn/spawn_worker_state.h"

namespace Game {

/// Sends a runner, which runs to `TargetController` (or to `TargetPoint`, with `GoToTargetPoint`), moves that object
/// on and is gone. The runner walks outside the crew: it is neither registered nor given a home.
class SpawnRunnerWorkerToTargetState : public SpawnWorkerState {
public:
    StateController* TargetController = nullptr;
    bool GoToTargetPoint = false;
    WayPoint* TargetPoint = nullptr;
    /// The runner's arrival counts for the goals.
    bool WithGoalEventEnd = true;

    void Describe(Fields& fields) override;

protected:
    void SpawnWorker() override;
};

}  // namespace Game
