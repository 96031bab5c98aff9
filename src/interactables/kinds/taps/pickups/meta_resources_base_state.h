#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class ITaskManager;
class IWorkerManager;
class LevelTimeBoosterManager;

/// A state whose work gives meta resources with effects of their own: an energy drink speeds up the worker who did
/// the work, and time flies to the level timer.
class MetaResourcesBaseState final : public BaseState {
public:
    void OnInteractionFinished(int multiplier) override;

private:
    IWorker* FindDrinker() const;

    Inject<LevelTimeBoosterManager> _levelTimeBoosterManager;
    Inject<ITaskManager> _taskManager;
    Inject<IWorkerManager> _workerManager;
};

}  // namespace Game
