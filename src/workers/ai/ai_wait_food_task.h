#pragma once

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Holds a hungry worker until it has been fed, and a moment longer.
class AIWaitFoodTask final : public AITask {
public:
    using Factory = AIWaitFoodTaskFactory;

    explicit AIWaitFoodTask(IHungryProvider& provider) : _provider(&provider) {}

    bool Tick(IAIFacade& worker) override;
    float LastTime() const override;

private:
    IHungryProvider* _provider;
    float _delay = 0.2f;
};

}  // namespace Game
