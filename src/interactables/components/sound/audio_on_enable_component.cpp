#include "interactables/components/sound/audio_on_enable_component.h"

#include "engine/audio/sound_source.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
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
    _playableAudio = &Object().GetOrAddComponent<SoundSource>();
    _signalBus->Subscribe(this, &AudioOnEnableComponent::OnGamePauseChanged);
}

void AudioOnEnableComponent::OnEnable() {
    if (_playableAudio == nullptr) {
        return;
    }
    _playableAudio->SetClip(_audioClip);
    _playableAudio->SetLooping(_type == EAudioType::Loop);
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
    _playableAudio->Stop();
    Play();
}

void AudioOnEnableComponent::Play() {
    _playableAudio->Play();
    if (_gamePauseManager->IsPaused()) {
        _playableAudio->Pause();
    }
}

void AudioOnEnableComponent::OnDisable() {
    if (_playableAudio != nullptr) {
        _playableAudio->Stop();
    }
}

void AudioOnEnableComponent::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    if (signal.Flag) {
        _playableAudio->Pause();
    } else if (_playableAudio->IsPaused()) {
        _playableAudio->Resume();
    }
}

const ComponentType<AudioOnEnableComponent> audioOnEnableComponentType;

}  // namespace Game
