#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Puts the worker at a point of the map plane, keeping its depth, in the frame the step is reached.
class AITeleportToPositionTask final : public AITask {
public:
    using Factory = AITeleportToPositionTaskFactory;

    explicit AITeleportToPositionTask(Engine::Vector2 target) : _target(target) {}

    void Stop(IAIFacade& worker) override;

private:
    Engine::Vector2 _target;
};

}  // namespace Game
