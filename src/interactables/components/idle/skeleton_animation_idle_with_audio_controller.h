#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"

namespace Engine {
class FigurePlayer;
}  // namespace Engine

namespace Game {

class AudioManager;
class BaseState;
class GamePauseManager;
class StateController;
class SubLevelManager;

/// An idle prop of a state that plays a random idle clip with the state's special sound now and then, while its state
/// is current and the player looks at its sub-level.
class SkeletonAnimationIdleWithAudioController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void StartIdle();
    float GetTimeout() const;

private:
    bool IsDue() const;

    float _maxTimeout = 20;
    float _minTimeout = 10;
    Timer _timer{1, -1};
    std::string _emptyAnimation;
    FigurePlayer* _skeletonAnimation = nullptr;
    std::vector<std::string> _trackList;
    Inject<AudioManager> _audioManager;
    Inject<StateController> _stateController;
    BaseState* _baseState = nullptr;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<SubLevelManager> _subLevelManager;
};

}  // namespace Game
