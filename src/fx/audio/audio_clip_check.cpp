/*
 * Looks the key up among the audio clip assets and, if it is absent, throws an error that names
 * both the key and its user.
 */
#include "fx/audio/audio_clip_check.h"

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/format.h"

namespace Game {

void RequireAudioClip(const std::string& key, std::string_view usedFor) {
    if (!Engine::Assets::Exists<Engine::AudioClip>(key)) {
        throw std::runtime_error(Engine::Format(
            "{0} needs the sound \"{1}\", and assets/sounds has no recipe or tune for it", usedFor, key));
    }
}

}  // namespace Game
