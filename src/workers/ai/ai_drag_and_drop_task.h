#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Glides the worker in a straight line to a point, whatever the way points, at its walking factor.
class AIDragAndDropTask final : public AITask {
public:
    using Factory = AIDragAndDropTaskFactory;

    /// `speed` in units a second; finished nearer than `epsilon`.
    AIDragAndDropTask(IAIFacade& worker, Engine::Vector3 targetPosition, float speed, float epsilon);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

private:
    IWorker* _worker;
    Engine::Vector3 _targetPosition;
    float _speed;
    float _epsilon;
};

}  // namespace Game
