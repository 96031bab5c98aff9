#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class GamePauseManager;

/// A prop that now and then plays one of its idle clips between stretches of its resting clip. Copies of one prop
/// start at different points of the rest, so that they never move in step.
class SkeletonAnimationIdleController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Plays a random idle clip, then rests again; skipped while an idle clip still plays.
    virtual void StartIdle();
    /// A pause between idles, drawn anew each time.
    float GetTimeout() const;

protected:
    FigurePlayer* GetSkeletonAnimation() const { return _skeletonAnimation; }

private:
    Inject<GamePauseManager> _gamePauseManager;
    float _maxTimeout = 20;
    float _minTimeout = 10;
    Timer _timer{1, -1};
    std::string _emptyAnimation;
    FigurePlayer* _skeletonAnimation = nullptr;
    std::vector<std::string> _trackList;
    bool _onStart = false;
};

}  // namespace Game
