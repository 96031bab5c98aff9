/*
 * Answers clip requests from the game's own assets through a coroutine that waits one frame, so a
 * caller's callback does not run inside its own request.
 */
#include "fx/sound/audio_loader_resource.h"

#include "core/routines/async_manager.h"
#include "engine/assets/assets.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/enum.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

void AudioLoaderResource::LoadAudioClipAsync(const std::string& clipName, Callback callback) {
    _asyncManager->StartRoutine(Load(clipName, std::move(callback)).EndsWith(this));
}

void AudioLoaderResource::LoadResourcesAudioClipAsync(EResourceType resourceType, Callback callback) {
    const bool hasOwnClip = resourceType == EResourceType::Food || resourceType == EResourceType::Wood;
    LoadAudioClipAsync(hasOwnClip ? ResourcesFolder + std::string(EnumName(resourceType)) : UniversalResourceClip,
                       std::move(callback));
}

// The name and callback are taken by value because the coroutine outlives the call that started
// it; a reference could dangle after the wait.
Routine AudioLoaderResource::Load(std::string clipName, Callback callback) {
    co_await NextFrame{};
    // Checked after the wait, since disposal may happen during that frame.
    if (!_isDisposed) {
        callback(Assets::Find<AudioClip>(clipName));
    }
}

}  // namespace Game
