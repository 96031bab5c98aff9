#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Holds the queue for some seconds of play.
class AITimeoutTask final : public AITask {
public:
    using Factory = AITimeoutTaskFactory;

    explicit AITimeoutTask(float seconds) : _timeout(seconds) {}

    bool Tick(IAIFacade& worker) override;
    float LastTime() const override { return _timeout; }

private:
    float _timeout;
};

}  // namespace Game
