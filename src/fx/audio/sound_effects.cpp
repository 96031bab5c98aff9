/*
 * Builds a sound source on the given object, with its clip and group set; starting it is left to
 * the caller.
 */
#include "fx/audio/sound_effects.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene_object.h"

namespace Game {

SoundSource& AddSoundEffect(SceneObject& object, const char* clip) {
    auto& source = object.AddComponent<SoundSource>();
    source.SetClip(Asset<AudioClip>(clip));
    source.SetGroup(AudioGroup::Sound);
    return source;
}

}  // namespace Game
