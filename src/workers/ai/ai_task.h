#pragma once

#include <memory>
#include <string_view>

#include "workers/ai/i_ai_task.h"

namespace Game {

/// The base of every step kind; a worker's queue holds them shared. A kind that overrides `Start` or `Stop` sets or
/// clears the running flag itself.
class AITask : public IAITask {
public:
    /// Only marks the step running.
    void Start(IAIFacade&) override { _isRunning = true; }
    void Stop(IAIFacade&) override { _isRunning = false; }
    /// Finished at once.
    bool Tick(IAIFacade&) override { return true; }
    float LastTime() const override { return 10; }
    bool IsRunning() const final { return _isRunning; }
    void SendEvent(std::string_view) override {}

protected:
    void SetRunning(bool running) { _isRunning = running; }

private:
    bool _isRunning = false;
};

using AITaskPtr = std::shared_ptr<AITask>;

}  // namespace Game
