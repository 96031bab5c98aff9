#pragma once

#include "core/prelude.h"
#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// A worker hidden inside a producer until the producer runs empty; then the work is done. The object is the one whose
/// container made the step.
class AIWaitWhileBusyTask final : public AITask, public Service {
public:
    using Factory = AIWaitWhileBusyTaskFactory;

    explicit AIWaitWhileBusyTask(IProducingProvider& producer) : _producer(&producer) {}

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

private:
    IProducingProvider* _producer;

    Inject<IInteractableTarget> _target;
};

/// A worker hidden inside an object until its queue is reset; then it comes out and the work is done. The steps behind
/// it never run.
class AIWaitAndFunction final : public AITask, public Service {
public:
    using Factory = AIWaitAndFunctionFactory;

    /// `onEnd` runs when the worker comes out.
    explicit AIWaitAndFunction(AIWorkerAction onEnd) : _onEnd(std::move(onEnd)) {}

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& /*worker*/) override { return false; }
    void Stop(IAIFacade& worker) override;

private:
    AIWorkerAction _onEnd;

    Inject<IInteractableTarget> _target;
};

}  // namespace Game
