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

/// A prop of a state that holds its last frame and plays its clip once every 10 to 20 seconds of play, while its
/// state is current and nobody works on it.
class SkeletonAnimationPauseIdleHandler final : public Component {
public:
    BaseState* TargetBaseState = nullptr;
    FigurePlayer* SkeletalAnimation = nullptr;
    IStateController* StateController = nullptr;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    float GetTimeout() const;

private:
    void Stop();
    void Play();
    bool IsDue() const;

    float _maxTimeout = 20;
    float _minTimeout = 10;
    Timer _timer{1, 1};
    Inject<GamePauseManager> _gamePauseManager;
    Inject<GameManager> _gameManager;
    TrackHandle _trackEntry;
};

}  // namespace Game
