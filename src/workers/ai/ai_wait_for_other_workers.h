#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Reports the worker ready at the object and holds it until the task has all its workers and all are ready, so the
/// workers of one task start their work together.
class AIWaitForOtherWorkers final : public AITask {
public:
    using Factory = AIWaitForOtherWorkersFactory;

    explicit AIWaitForOtherWorkers(std::shared_ptr<Task> task) : _task(std::move(task)) {}

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;

private:
    std::shared_ptr<Task> _task;
};

}  // namespace Game
