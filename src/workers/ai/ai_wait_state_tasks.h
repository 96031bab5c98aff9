#pragma once

#include <functional>

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Holds the queue while the object is in its state before the last.
class AIWaitAviabilityTask final : public AITask {
public:
    using Factory = AIWaitAviabilityTaskFactory;

    explicit AIWaitAviabilityTask(IStateController& controller) : _controller(&controller) {}

    bool Tick(IAIFacade& worker) override;

private:
    IStateController* _controller;
};

/// Holds the queue until the object is in the state of that number.
class AIWaitTargetStateTask final : public AITask {
public:
    using Factory = AIWaitTargetStateTaskFactory;

    AIWaitTargetStateTask(IStateController& controller, int state) : _controller(&controller), _state(state) {}

    bool Tick(IAIFacade& worker) override;

private:
    IStateController* _controller;
    int _state;
};

/// Holds the queue while the condition holds.
class AIWaitWhileTask final : public AITask {
public:
    using Factory = AIWaitWhileTaskFactory;

    explicit AIWaitWhileTask(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool Tick(IAIFacade& worker) override;

private:
    std::function<bool()> _condition;
};

}  // namespace Game
