#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "interactables/components/animation/track_replay.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// A fish that jumps out of a pond now and then: the calm surface shows while it is under, and every 5 to 15
/// seconds the surface hides and the fish leaps once.
class FishAnimator final : public Component {
public:
    Engine::FigurePlayer* FishAnimation = nullptr;
    SceneObject* Fish = nullptr;
    /// Shown while the fish is under.
    SceneObject* Surface = nullptr;
    float IdleTimeoutMin = 5;
    float IdleTimeoutMax = 15;

    bool IsJumping() const { return _replay.IsWatching(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void RestartTimer();
    void Submerge();

    Timer _timer{1, -1};
    TrackReplay _replay;
};

}  // namespace Game
