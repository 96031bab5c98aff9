/*
 * Plays one ambience clip on a pooled object, which listens for the game's pause only between
 * spawn and despawn.
 */
#include "fx/ambience/ambient_audio.h"

#include "engine/audio/sound_source.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_state_signals.h"

namespace Game {

const ComponentType<AmbientAudio> ambientAudioType;

void AmbientAudio::Construct() {
    _source = &Object().RequireComponentInChildren<SoundSource>();
}

void AmbientAudio::OnSpawn(const Asset<AudioClip>& clip, AudioGroup group, float volume) {
    _isPaused = false;
    _source->SetClip(clip);
    _source->SetGroup(group);
    _source->SetLooping(false);
    _source->SetVolume(volume);
    // The length is that of the clip set above, so the clip must come first: a clip of 30 seconds
    // starts between 0 and 15.
    _source->SetTime(Random::Range(0.0f, _source->GetLength() / 2));
    _source->Play();
    _signalBus->Subscribe(this, &AmbientAudio::OnGamePauseChanged);
}

void AmbientAudio::OnDespawn() {
    _signalBus->Unsubscribe(this, &AmbientAudio::OnGamePauseChanged);
    _source->Stop();
    _isPaused = false;
}

bool AmbientAudio::IsPlaying() const {
    // The flag keeps a clip held by the pause from counting as over.
    return _source->IsPlaying() || _isPaused;
}

void AmbientAudio::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    _isPaused = signal.Flag;
    if (signal.Flag) {
        _source->Pause();
    } else {
        _source->Resume();
    }
}

}  // namespace Game
