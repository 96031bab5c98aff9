#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// The first worker at an object that tracks the progress of the work itself: it strokes the object every frame until
/// the progress test passes, then reports success, or failure when it was stopped before.
class AIInteractProgressPrimaryTask final : public AITask {
public:
    using Factory = AIInteractProgressPrimaryTaskFactory;
    using CheckProgress = AIProgressCheck;

    AIInteractProgressPrimaryTask(float interactionType, IInteractableTarget& target, AIWorkerAction onSuccess,
                                  AIWorkerAction onFail, CheckProgress checkProgress);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

private:
    float _interactionType;
    IInteractableTarget* _target;
    AIWorkerAction _onSuccess;
    AIWorkerAction _onFail;
    CheckProgress _checkProgress;
};

/// The other workers at such an object. One that arrives when the work is already done leaves at once, untouched.
class AIInteractProgressOtherTask final : public AITask {
public:
    using Factory = AIInteractProgressOtherTaskFactory;
    using CheckProgress = AIProgressCheck;

    /// `onFail` is called when the worker is stopped before the work is done.
    AIInteractProgressOtherTask(float interactionType, IInteractableTarget& target, AIWorkerAction onFail,
                                CheckProgress checkProgress);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

private:
    float _interactionType;
    IInteractableTarget* _target;
    AIWorkerAction _onFail;
    CheckProgress _checkProgress;
    bool _forceExit = false;
};

}  // namespace Game
