#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/audio/audio_clip.h"
#include "fx/sound/i_audio_loader.h"

namespace Game {

/// Asks the sound content for a clip and keeps it in the owner's member once it arrives. A clip that arrives after
/// its owner has gone is dropped; until it arrives the member stays empty, and playing it does nothing.
template <class Owner>
void LoadClipInto(IAudioLoader& loader, const std::string& clipName, Owner* owner, Asset<AudioClip> Owner::* slot) {
    loader.LoadAudioClipAsync(clipName, [self = Weak<Owner>(owner), slot](Asset<AudioClip> clip) {
        if (self) {
            (*self).*slot = std::move(clip);
        }
    });
}

}  // namespace Game
