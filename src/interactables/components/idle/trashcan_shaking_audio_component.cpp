/*
 * Plays the state's special sound and sets the figure's speed when the base class calls for a
 * shake, and stops the sound when the base class reports a stop. The sound's handle is kept
 * between the two calls.
 */
#include "interactables/components/idle/trashcan_shaking_audio_component.h"

#include "engine/animation/figure_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/base_state.h"

namespace Game {

namespace {

constexpr float ShakingSpeed = 0.9f;

}  // namespace

void TrashcanShakingAudioComponent::OnStopped() {
    _audioManager->Stop(_playable);
}

void TrashcanShakingAudioComponent::Play() {
    if (TargetBaseState->AudioSettings.Special1) {
        // The handle is about to be overwritten, so the previous sound is stopped while it can
        // still be reached.
        _audioManager->Stop(_playable);
        _playable = _audioManager->Play(TargetBaseState->AudioSettings.Special1);
    }
    // It shakes on from where it stopped, until the clip's next completion.
    SkeletalAnimation->TimeScale = ShakingSpeed;
}

const ComponentType<TrashcanShakingAudioComponent> trashcanShakingAudioComponentType;

}  // namespace Game
