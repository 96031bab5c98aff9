#pragma once

#include "workers/ai/ai_task_factories.h"
#include "workers/ai/ai_timed_interaction.h"

namespace Game {

/// The primary worker's work at the object: it reports the start, and the end once the interaction time has run at the
/// task's speed, or the cancellation when it is stopped before.
class AIInteractTask : public AITimedInteraction {
public:
    using Factory = AIInteractTaskFactory;

    AIInteractTask(float interactionTime, float interactionType, IInteractableTarget& target, IAIFacade& worker,
                   std::shared_ptr<Task> task);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

private:
    Engine::Vector3 GetFacingPoint() const;
    Engine::Vector3 GetEffectPosition() const;

    bool _normalStop = false;
};

/// As the primary work, for a hungry worker: its own hunger is told that the work is done as well.
class AIInteractHungryTask final : public AIInteractTask {
public:
    using Factory = AIInteractHungryTaskFactory;

    using AIInteractTask::AIInteractTask;

    void Stop(IAIFacade& worker) override;

private:
    Inject<IHungryProvider> _hungryProvider;
};

}  // namespace Game
