#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// A worker holds a button while a producer runs; when the producer runs empty it lets go and the work is done.
class AIPressingButtonTask final : public AITask {
public:
    using Factory = AIPressingButtonTaskFactory;

    AIPressingButtonTask(IProducingProvider& producer, IInteractableTarget& target);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

private:
    IProducingProvider* _producer;
    IInteractableTarget* _target;
};

}  // namespace Game
