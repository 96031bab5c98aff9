#pragma once

#include "interactables/components/idle/held_idle_component.h"

namespace Game {

/// A prop of a state that holds its last frame and plays its clip once every 10 to 20 seconds of play, while its
/// state is current and nobody works on it.
class SkeletonAnimationPauseIdleHandler final : public HeldIdleComponent {
protected:
    void OnStopped() override;
    void Play() override;
};

}  // namespace Game
