#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "engine/animation/track_entry.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class BaseState;
class GameManager;
class GamePauseManager;
class IStateController;

/// A prop of a state whose clip stands still and comes to life once every 10 to 20 seconds of play, while its state
/// is current and nobody works on it; each completion of the clip stands it still again. The kinds say how it stops
/// and how it comes to life.
class HeldIdleComponent : public Component {
public:
    BaseState* TargetBaseState = nullptr;
    FigurePlayer* SkeletalAnimation = nullptr;
    IStateController* StateController = nullptr;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    float GetTimeout() const;

protected:
    /// Called once the clip stands still.
    virtual void OnStopped() = 0;
    /// Brings the clip to life.
    virtual void Play() = 0;

    TrackHandle _trackEntry;

private:
    void Stop();
    bool IsDue() const;

    float _maxTimeout = 20;
    float _minTimeout = 10;
    Timer _timer{1, 1};
    Inject<GamePauseManager> _gamePauseManager;
    Inject<GameManager> _gameManager;
};

}  // namespace Game
