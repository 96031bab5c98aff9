#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "engine/animation/track_entry.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class GameManager;
class GamePauseManager;

/// A prop that rests on the first frame of its clip and plays it forward once per period during play.
class PeriodicForwardAnimator final : public Component {
public:
    FigurePlayer* Animation = nullptr;
    /// Seconds; the period is drawn between half of it and all of it. Not above 0: the prop never plays.
    float IdleTimeout = -1;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    void Construct() override;

private:
    void RestartTimer(float extra);
    void SetState();
    void OnAnimationComplete();

    Timer _timer{1, -1};
    bool _isAnimated = false;
    bool _isRestart = false;
    bool _isInit = false;
    TrackHandle _entry;
    Inject<SignalBus> _signalBus;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<GameManager> _gameManager;
};

}  // namespace Game
