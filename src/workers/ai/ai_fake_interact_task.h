#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Plays the work at an object for a while without telling the object, as a worker gathering its cost at home.
class AIFakeInteractTask final : public AITask {
public:
    using Factory = AIFakeInteractTaskFactory;

    AIFakeInteractTask(float duration, float interactionType, IInteractableTarget& target, IAIFacade& worker);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;
    float LastTime() const override { return _timeout; }

private:
    float _timeout;
    float _interactionType;
    IInteractableTarget* _target;
};

}  // namespace Game
