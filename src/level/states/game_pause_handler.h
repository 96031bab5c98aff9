#pragma once

#include "core/prelude.h"

namespace Game {

class GameManager;
class GamePauseManager;
class GameWindowManager;
struct ApplicationPauseSignal;

/// Pauses a level that the player left running when the application comes back. Bound in the level scene, beside its
/// window manager.
class GamePauseHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnApplicationPause(const ApplicationPauseSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _pauseManager;
    Inject<GameWindowManager> _windowManager;
};

}  // namespace Game
