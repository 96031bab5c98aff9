#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "interactables/components/animation/track_replay.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

struct AviabilityChangedSignal;

/// An item of a level object that plays its clip forward when its object becomes available, and otherwise stands
/// frozen on its first frame. With a timeout it plays again every so often while the object stays available.
class ForwardItemAnimator final : public Component {
public:
    /// The first figure among the children when not set.
    Engine::FigurePlayer* Animation = nullptr;
    float IdleTimeout = -1;

    static constexpr float PlaySpeed = 1.1f;
    /// Where the figure stands before it first plays.
    static constexpr float StartTime = 1;

    bool IsAnimated() const { return _isAnimated; }
    bool IsAvailable() const { return _isAviability; }

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnAviabilityChanged(const AviabilityChangedSignal& signal);
    void Play();

    Timer _timer{1, -1};
    TrackReplay _replay;
    bool _isAnimated = false;
    bool _isAviability = false;
    bool _isRestart = false;
    bool _isInit = false;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
