/*
 * Drives one sound source for as long as its player is out of the pool. `Construct` finds the
 * source that the other methods use without a check, `OnSpawn` starts the clip and begins
 * listening for the game's pause, and `OnDespawn` undoes both. `_isPaused` is shared by the pause
 * handler and the fades: it tells a sound that is held from one that has ended, which `IsPlaying`
 * alone cannot, being false for both. The pool at the end keeps its own list of the players in
 * use.
 */
#include "fx/sound/playable_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "level/states/game_state_signals.h"

namespace Game {

namespace {

const ComponentType<PlayableAudio> playableAudioType;

}  // namespace

void PlayableAudio::Construct() {
    _source = &Object().RequireComponentInChildren<SoundSource>();
}

void PlayableAudio::OnSpawn(Asset<AudioClip> clip) {
    // Volume, group, looping and the ignore-pause flag are not touched here, so a reused player
    // keeps them from its last use until they are set again.
    _isPaused = false;
    _source->SetClip(std::move(clip));
    _source->SetTime(0);
    _source->Play();
    _signalBus->Subscribe(this, &PlayableAudio::OnGamePauseChanged);
}

void PlayableAudio::OnDespawn() {
    _signalBus->Unsubscribe(this, &PlayableAudio::OnGamePauseChanged);
    // The fades are owned by this player, so this ends them; one left running would go on changing
    // the volume after the player is taken again.
    Tweens::Kill(this);
    _source->Stop();
    _source->SetClip({});
    _isPaused = false;
}

bool PlayableAudio::IsPlaying() const {
    return _source->IsPlaying();
}

const Asset<AudioClip>& PlayableAudio::GetAudioClip() const {
    return _source->GetClip();
}

void PlayableAudio::SetMixer(AudioGroup group) {
    _source->SetGroup(group);
}

void PlayableAudio::SetMode(EPlayMode playMode) {
    _source->SetLooping(playMode == EPlayMode::Loop);
}

void PlayableAudio::SetVolume(float volume) {
    _source->SetVolume(volume);
}

void PlayableAudio::SetRandomPosition() {
    if (_source->GetClip()) {
        // A clip of 8 seconds starts somewhere between 0 and 4. Without a clip there is no length
        // to choose from, and the position stays.
        _source->SetTime(Random::Range(0.0f, _source->GetLength() / 2));
    }
}

void PlayableAudio::FadeFromTo(float from, float to, float time, float delay) {
    SetVolume(from);
    if (from != 0 && !_source->IsPlaying()) {
        _source->Resume();
        _isPaused = false;
    }
    const auto get = [](const PlayableAudio* self) { return self->_source->GetVolume(); };
    const auto set = [](PlayableAudio* self, float volume) { self->SetVolume(volume); };
    const Tween fade = Tweens::Property(this, this, get, set, to, time);
    if (delay > 0) {
        fade.SetDelay(delay);
        return;
    }
    // The volume is checked when the fade ends, so only one that arrives at exactly 0 holds the
    // source.
    fade.OnComplete([this] {
        if (_source->GetVolume() == 0) {
            _source->Pause();
            _isPaused = true;
        }
    });
}

void PlayableAudio::Restart() {
    _source->SetTime(0);
    _source->Play();
}

void PlayableAudio::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    if (_isIgnorePause) {
        return;
    }
    _isPaused = signal.Flag;
    if (signal.Flag) {
        _source->Pause();
    } else {
        _source->Resume();
    }
}

void PlayableAudioPool::OnSpawned(PlayableAudio& player, Asset<AudioClip> clip) {
    _out.push_back(&player);
    Pool::OnSpawned(player, std::move(clip));
}

void PlayableAudioPool::OnDespawned(PlayableAudio& player) {
    // Erasing keeps the others in order, so the list still runs from the longest out to the
    // latest.
    std::erase(_out, &player);
    Pool::OnDespawned(player);
}

}  // namespace Game
