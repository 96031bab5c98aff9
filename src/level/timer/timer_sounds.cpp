#include "level/timer/timer_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {

SoundSource& AddSound(SceneObject& object, const char* clip, bool isLooping) {
    auto& source = object.AddComponent<SoundSource>();
    source.SetClip(Asset<AudioClip>(clip));
    source.SetLooping(isLooping);
    source.SetGroup(AudioGroup::Sound);
    return source;
}

}  // namespace

void TimerSounds::Construct() {
    _warning = &AddSound(Object(), WarningClip, true);
    _timeout = &AddSound(Object(), TimeoutClip, false);
}

void TimerSounds::StartWarning() {
    _warning->Play();
}

void TimerSounds::StopWarning() {
    _warning->Stop();
}

void TimerSounds::PauseWarning(bool isPaused) {
    if (isPaused) {
        _warning->Pause();
    } else {
        _warning->Resume();
    }
}

bool TimerSounds::IsWarningPlaying() const {
    return _warning->IsPlaying();
}

void TimerSounds::PlayTimeout() {
    _timeout->Play();
}

}  // namespace Game
