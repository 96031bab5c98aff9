#pragma once

#include "core/prelude.h"

namespace Game {

class GameManager;
class GameWindowManagerMirror;
struct TimeoutSignal;

/// Offers extra time or the loss when the level's time is up.
class TimeoutHandler final : public Service, public IInitializable {
public:
    /// Time-outs in this level so far.
    int GetTryCount() const { return _tryCount; }

    void Initialize() override;

private:
    void OnTimeout(const TimeoutSignal& signal);

    int _tryCount = 0;

    Inject<GameManager> _gameManager;
    /// The level's windows, found through the project, as the timer may run without them.
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
