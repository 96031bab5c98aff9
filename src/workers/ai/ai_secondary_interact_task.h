#pragma once

#include "workers/ai/ai_task_factories.h"
#include "workers/ai/ai_timed_interaction.h"

namespace Game {

/// The share of a task's other workers: they work as long as the primary one, silently; only the primary worker
/// reports to the object.
class AISecondaryInteractTask : public AITimedInteraction {
public:
    using Factory = AISecondaryInteractTaskFactory;

    AISecondaryInteractTask(float interactionTime, float interactionType, IInteractableTarget& target,
                            IAIFacade& worker, std::shared_ptr<Task> task);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;
};

/// As the share of the other workers, for a hungry worker: its hunger is told when the share is done.
class AISecondaryInteractHungryTask final : public AISecondaryInteractTask {
public:
    using Factory = AISecondaryInteractHungryTaskFactory;

    AISecondaryInteractHungryTask(IHungryProvider& provider, float interactionTime, float interactionType,
                                  IInteractableTarget& target, IAIFacade& worker, std::shared_ptr<Task> task);

    void Stop(IAIFacade& worker) override;

private:
    IHungryProvider* _provider;
};

}  // namespace Game
