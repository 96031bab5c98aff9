#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class ITapInteraction;

/// The worker's work at an object whose player's taps finish it: it strikes again whenever a tap came in, and stops
/// once the object's state says that the work is over. It takes no time of its own.
class AIFastInteractTask final : public AITask {
public:
    using Factory = AIFastInteractTaskFactory;

    /// The target's current state must take taps; it is remembered now.
    AIFastInteractTask(float interactionType, IInteractableTarget& target);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;
    float LastTime() const override;

private:
    float _interactionType;
    IInteractableTarget* _target;
    ITapInteraction* _state;
};

}  // namespace Game
