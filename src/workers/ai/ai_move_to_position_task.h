#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Walks the way-point graph to a point; finished when the worker stands.
class AIMoveToPositionTask : public AITask {
public:
    using Factory = AIMoveToPositionTaskFactory;

    /// `moveType` is an `EMoveType`, for the walking or carrying animation.
    AIMoveToPositionTask(Engine::Vector3 target, float moveType, bool inclusive);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

protected:
    Engine::Vector3 GetTarget() const { return _target; }

private:
    Engine::Vector3 _target;
    float _moveType;
    bool _inclusive;
};

/// A walk that tells when it was cut short: the worker was still under way when the step was stopped.
class AIMoveToPositionWithCancelCallbackTask final : public AIMoveToPositionTask {
public:
    using Factory = AIMoveToPositionWithCancelCallbackTaskFactory;

    AIMoveToPositionWithCancelCallbackTask(Engine::Vector3 target, float moveType, AIWorkerAction cancelCallback);

    void Stop(IAIFacade& worker) override;

private:
    AIWorkerAction _cancelCallback;
};

/// A walk that tells whenever it ends, arrived or cut short.
class AIMoveToPositionWithStopCallbackTask final : public AIMoveToPositionTask {
public:
    using Factory = AIMoveToPositionWithStopCallbackTaskFactory;

    AIMoveToPositionWithStopCallbackTask(Engine::Vector3 target, float moveType, AIWorkerAction stopCallback);

    void Stop(IAIFacade& worker) override;

private:
    AIWorkerAction _stopCallback;
};

}  // namespace Game
