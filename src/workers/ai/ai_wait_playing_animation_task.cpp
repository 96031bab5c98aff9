/*
 * Hands the clips and a skin name to the provider in Start, and finishes once the provider's
 * callback has set the flag that Tick reads.
 */
#include "workers/ai/ai_wait_playing_animation_task.h"

#include <utility>

#include "workers/ai/animation_provider.h"
#include "workers/worker.h"

namespace Game {

AIWaitPlayingAnimationTask::AIWaitPlayingAnimationTask(IAnimationProvider& provider, std::vector<std::string> clips,
                                                       IWorker* worker)
    : _provider(&provider), _clips(std::move(clips)), _worker(worker) {}

void AIWaitPlayingAnimationTask::Start(IAIFacade& /*worker*/) {
    SetRunning(true);
    std::string skin = _worker != nullptr ? _worker->GetSkinName() : std::string();
    // A worker with an empty skin name gets the default look too.
    if (skin.empty()) {
        skin = "default";
    }
    _provider->Play([isEnded = _isEnded] { *isEnded = true; }, _clips, skin);
}

}  // namespace Game
