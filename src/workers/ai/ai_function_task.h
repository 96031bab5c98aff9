#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// A step of a sequence: runs its action when the queue reaches it, and is finished at once. The action may push
/// further steps or rebuild the queue.
class AIFunctionTask final : public AITask {
public:
    using Factory = AIFunctionTaskFactory;

    explicit AIFunctionTask(AIWorkerAction action) : _action(std::move(action)) {}

    void Start(IAIFacade& worker) override;
    float LastTime() const override { return 0; }

private:
    AIWorkerAction _action;
};

}  // namespace Game
