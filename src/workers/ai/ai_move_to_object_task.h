#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Walks the way-point graph to a scene object; finished when the worker stands.
class AIMoveToObjectTask final : public AITask {
public:
    using Factory = AIMoveToObjectTaskFactory;

    /// `moveType` is an `EMoveType`, for the walking or carrying animation.
    AIMoveToObjectTask(Engine::SceneObject& target, float moveType, bool inclusive);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;

private:
    Engine::SceneObject* _target;
    float _moveType;
    bool _inclusive;
};

}  // namespace Game
