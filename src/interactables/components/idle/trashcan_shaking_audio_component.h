#pragma once

#include "interactables/components/idle/held_idle_component.h"

namespace Engine {
class SoundSource;
}

namespace Game {

/// A prop that shakes with a sound now and then during play, while its state is current and nobody works on it.
class TrashcanShakingAudioComponent final : public HeldIdleComponent {
protected:
    void Construct() override;
    void OnStopped() override;
    void Play() override;

private:
    SoundSource* _playable = nullptr;
};

}  // namespace Game
