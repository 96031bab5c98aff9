#pragma once

#include "interactables/kinds/spawn/spawn_worker_state.h"

namespace Game {

/// Lets go a villager caught on a flooded map, who makes its way to `TargetController`, the boat that takes it off.
class SpawnFloodedState : public SpawnWorkerState {
public:
    StateController* TargetController = nullptr;

    void Describe(Fields& fields) override;

protected:
    void SpawnWorker() override;
};

}  // namespace Game
