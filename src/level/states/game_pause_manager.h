#pragma once

#include "core/prelude.h"

namespace Game {

/// The game's one pause flag. It stops nothing by itself: each level component tests it.
class GamePauseManager final : public Service {
public:
    bool IsPaused() const { return _gamePaused; }
    void SetGamePaused(bool isPaused);

private:
    bool _gamePaused = false;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
