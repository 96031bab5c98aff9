#pragma once

#include "interactables/components/idle/held_idle_component.h"

namespace Game {

class AudioManager;
class PlayableAudio;

/// A prop that shakes with a sound now and then during play, while its state is current and nobody works on it.
class TrashcanShakingAudioComponent final : public HeldIdleComponent {
protected:
    void OnStopped() override;
    void Play() override;

private:
    Weak<PlayableAudio> _playable;

    Inject<AudioManager> _audioManager;
};

}  // namespace Game
