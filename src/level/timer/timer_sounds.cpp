/*
 * Plays the time-out bell as a one-off and the warning as a loop held by a weak handle, through
 * which it is stopped and queried.
 */
#include "level/timer/timer_sounds.h"

#include "engine/audio/audio_clip.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/playable_audio.h"

namespace Game {

void TimerSounds::StartWarning() {
    // Stopping the earlier loop first keeps two warnings from sounding together, as only the
    // latest handle is kept.
    _audioManager->Stop(_warning);
    _warning = _audioManager->Play(Asset<AudioClip>(WarningClip), EPlayMode::Loop);
}

void TimerSounds::StopWarning() {
    _audioManager->Stop(_warning);
}

bool TimerSounds::IsWarningPlaying() const {
    return _warning && _warning->IsPlaying();
}

void TimerSounds::PlayTimeout() {
    _audioManager->Play(Asset<AudioClip>(TimeoutClip));
}

}  // namespace Game
