#pragma once

#include <memory>
#include <string>
#include <vector>

#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

/// Has an object play the worker's figure through some clips, and holds the queue until they have played.
class AIWaitPlayingAnimationTask final : public AITask {
public:
    using Factory = AIWaitPlayingAnimationTaskFactory;

    /// The worker's skin picks the look; null plays the default one.
    AIWaitPlayingAnimationTask(IAnimationProvider& provider, std::vector<std::string> clips, IWorker* worker);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& /*worker*/) override { return *_isEnded; }

private:
    IAnimationProvider* _provider;
    std::vector<std::string> _clips;
    IWorker* _worker;
    /// Shared with the provider's callback, which may come after the step has gone.
    std::shared_ptr<bool> _isEnded = std::make_shared<bool>(false);
};

}  // namespace Game
