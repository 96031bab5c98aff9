#pragma once

#include <memory>

#include "core/prelude.h"
#include "workers/ai/ai_task.h"

namespace Game {

class IInteractableTarget;
class Task;
struct WorkerSpeedUpdatedSignal;

/// The work of one worker of a task for the object's interaction time. The time runs at the task's interaction factor,
/// which is read again whenever the factor of one of the task's workers changes.
class AITimedInteraction : public AITask, public Service {
public:
    /// Seconds still to work, at the current factor.
    float LastTime() const override { return _timeout / _multiplier; }

protected:
    AITimedInteraction(float interactionTime, float interactionType, IInteractableTarget& target, IAIFacade& worker,
                       std::shared_ptr<Task> task);

    /// Takes the factor and listens for its changes.
    void BeginTiming();
    /// Counts the frame down; true once the time is used up.
    bool AdvanceTime();
    void EndTiming();

    float GetInteractionType() const { return _interactionType; }
    IInteractableTarget& GetTarget() const { return *_target; }
    IAIFacade& GetFacade() const { return *_facade; }
    float GetMultiplier() const { return _multiplier; }

private:
    void OnWorkerSpeedUpdated(const WorkerSpeedUpdatedSignal& signal);
    bool IsOfThisTask(const IAIFacade* facade) const;

    float _timeout;
    float _interactionType;
    IInteractableTarget* _target;
    IAIFacade* _facade;
    std::shared_ptr<Task> _task;
    float _multiplier = 1;

    InjectOptional<SignalBus> _signalBus;
};

}  // namespace Game
