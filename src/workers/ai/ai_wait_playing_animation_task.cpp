#include "workers/ai/ai_wait_playing_animation_task.h"

#include <limits>
#include <utility>

#include "engine/runtime/time.h"
#include "workers/ai/animation_provider.h"
#include "workers/ai/hungry_provider.h"
#include "workers/worker.h"

namespace Game {

AIWaitPlayingAnimationTask::AIWaitPlayingAnimationTask(IAnimationProvider& provider, std::vector<std::string> clips,
                                                       IWorker* worker)
    : _provider(&provider), _clips(std::move(clips)), _worker(worker) {}

void AIWaitPlayingAnimationTask::Start(IAIFacade& /*worker*/) {
    SetRunning(true);
    std::string skin = _worker != nullptr ? _worker->GetSkinName() : std::string();
    if (skin.empty()) {
        skin = "default";
    }
    _provider->Play([isEnded = _isEnded] { *isEnded = true; }, _clips, skin);
}

bool AIWaitFoodTask::Tick(IAIFacade& /*worker*/) {
    if (_provider->IsHungry()) {
        return false;
    }
    _delay -= Time::Delta();
    return _delay < 0;
}

float AIWaitFoodTask::LastTime() const {
    return _provider->IsHungry() ? std::numeric_limits<float>::max() : _delay;
}

}  // namespace Game
