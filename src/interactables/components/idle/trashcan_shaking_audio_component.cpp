#include "interactables/components/idle/trashcan_shaking_audio_component.h"

#include "engine/animation/figure_player.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"

namespace Game {

namespace {

constexpr float ShakingSpeed = 0.9f;

}  // namespace

void TrashcanShakingAudioComponent::Construct() {
    _playable = &Object().GetOrAddComponent<SoundSource>();
}

void TrashcanShakingAudioComponent::OnStopped() {
    _playable->Stop();
}

void TrashcanShakingAudioComponent::Play() {
    if (TargetBaseState->AudioSettings.Special1) {
        _playable->SetClip(TargetBaseState->AudioSettings.Special1);
        _playable->Play();
    }
    // It shakes on from where it stopped, until the clip's next completion.
    SkeletalAnimation->TimeScale = ShakingSpeed;
}

const ComponentType<TrashcanShakingAudioComponent> trashcanShakingAudioComponentType;

}  // namespace Game
