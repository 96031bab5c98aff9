#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "interactables/components/animation/track_replay.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

/// A name plate that swings now and then: first between `IdleTimeout` and twice that after it appears, then
/// `IdleTimeout` plus the length of its swing after each. Without a timeout it swings on and on.
class NameplateAnimator final : public Component {
public:
    Engine::FigurePlayer* NameplateAnimation = nullptr;
    float IdleTimeout = -1;

    bool IsAnimated() const { return _isAnimated; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    Timer _timer{1, -1};
    TrackReplay _replay;
    bool _isAnimated = false;
};

}  // namespace Game
