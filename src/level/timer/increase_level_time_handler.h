#pragma once

#include "core/prelude.h"

namespace Game {

class AsyncManager;
class GameManager;
class TimeManager;
struct IncreaseLevelTimeSignal;

/// Adds extra time to the level: spread over 100 frames for the signal, at once for the fail window. Either way a lost
/// level goes back to play.
class IncreaseLevelTimeHandler final : public Service, public IInitializable {
public:
    static constexpr int Frames = 100;

    /// Failures on the way are logged, never thrown.
    void InstantIncreaseLevelTime(float value);

    void Initialize() override;

private:
    void OnIncreaseLevelTime(const IncreaseLevelTimeSignal& signal);
    Routine IncreaseOverFrames(float value);
    void ResumePlay();

    Inject<TimeManager> _timeManager;
    Inject<GameManager> _gameManager;
    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
