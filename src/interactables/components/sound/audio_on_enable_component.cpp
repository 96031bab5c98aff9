/*
 * Starts a sound on enable, repeats it by timer in the periodic mode and stops it on disable. Play
 * is the single way to a sound: during a pause it only marks the play as due, and the signal that
 * ends the pause then carries it out.
 */
#include "interactables/components/sound/audio_on_enable_component.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "fx/sound/playable_audio.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"

namespace Game {

void AudioOnEnableComponent::Describe(Fields& fields) {
    fields("_audioClip", _audioClip);
    fields("_type", _type);
    fields("_period", _period);
}

void AudioOnEnableComponent::InstallBindings(DiContainer& container) {
    container.BindInstance(*this);
}

void AudioOnEnableComponent::Construct() {
    _isConstructed = true;
    _signalBus->Subscribe(this, &AudioOnEnableComponent::OnGamePauseChanged);
}

void AudioOnEnableComponent::OnEnable() {
    // An enable that comes before Construct is ignored; the flag guards the injected services here
    // and in OnDisable.
    if (!_isConstructed) {
        return;
    }
    if (_type == EAudioType::Periodic) {
        _timer = Timer(_period, -1);
    }
    Play();
}

void AudioOnEnableComponent::OnUpdate() {
    if (_type == EAudioType::Periodic && _timer.Tick()) {
        PlayOnce();
    }
}

void AudioOnEnableComponent::PlayOnce() {
    _audioManager->Stop(_playableAudio);
    Play();
}

void AudioOnEnableComponent::Play() {
    // One flag holds the debt, so several periods that elapse during a pause still give one sound
    // afterwards.
    _isDue = _gamePauseManager->IsPaused();
    if (_isDue) {
        return;
    }
    const EPlayMode mode = _type == EAudioType::Loop ? EPlayMode::Loop : EPlayMode::Single;
    _playableAudio = _audioManager->Play(_audioClip, mode, -1, false, EMixer::Sound, true);
}

void AudioOnEnableComponent::OnDisable() {
    // Drops a waiting play, so that the end of a pause does not bring back a sound from before the
    // disable.
    _isDue = false;
    if (_isConstructed) {
        _audioManager->Stop(_playableAudio);
    }
}

void AudioOnEnableComponent::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    // The sound out pauses and goes on by itself; only one that came due meanwhile is started here.
    if (!signal.Flag && _isDue && Object().IsActiveInHierarchy()) {
        Play();
    }
}

const ComponentType<AudioOnEnableComponent> audioOnEnableComponentType;

}  // namespace Game
