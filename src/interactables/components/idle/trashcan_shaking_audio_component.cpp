#include "interactables/components/idle/trashcan_shaking_audio_component.h"

#include "engine/animation/figure_player.h"
#include "engine/audio/sound_source.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/i_state_controller.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"

namespace Game {

namespace {

constexpr float ShakingSpeed = 0.9f;

}  // namespace

void TrashcanShakingAudioComponent::Describe(Fields& fields) {
    fields("TargetBaseState", TargetBaseState);
    fields("SkeletalAnimation", SkeletalAnimation);
    fields("StateController", StateController);
    fields("_maxTimeout", _maxTimeout);
    fields("_minTimeout", _minTimeout);
}

void TrashcanShakingAudioComponent::Construct() {
    _playable = &Object().GetOrAddComponent<SoundSource>();
}

void TrashcanShakingAudioComponent::OnStart() {
    _trackEntry = SkeletalAnimation != nullptr ? SkeletalAnimation->GetCurrent() : nullptr;
    if (!_trackEntry) {
        return;
    }
    _trackEntry->OnComplete.Add(this, &TrashcanShakingAudioComponent::Stop);
    Stop();
}

void TrashcanShakingAudioComponent::OnUpdate() {
    if (_trackEntry && IsDue() && _timer.Tick()) {
        Play();
        _timer.Restart(GetTimeout());
    }
}

bool TrashcanShakingAudioComponent::IsDue() const {
    return !_gamePauseManager->IsPaused() && _gameManager->GetCurrentState() == GameState::Gameplay &&
           TargetBaseState != nullptr && !TargetBaseState->IsInteractaion() && StateController != nullptr &&
           StateController->GetCurrentState() == TargetBaseState;
}

void TrashcanShakingAudioComponent::Stop() {
    SkeletalAnimation->TimeScale = 0;
    _playable->Stop();
    _timer.Restart(GetTimeout());
}

void TrashcanShakingAudioComponent::Play() {
    if (TargetBaseState->AudioSettings.Special1) {
        _playable->SetClip(TargetBaseState->AudioSettings.Special1);
        _playable->Play();
    }
    // It shakes on from where it stopped, until the clip's next completion.
    SkeletalAnimation->TimeScale = ShakingSpeed;
}

float TrashcanShakingAudioComponent::GetTimeout() const {
    return Random::Range(_minTimeout, _maxTimeout);
}

const ComponentType<TrashcanShakingAudioComponent> trashcanShakingAudioComponentType;

}  // namespace Game
