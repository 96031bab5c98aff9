/*
 * Declares the handler that answers the developer restart command by hiding the pause window and
 * sending the game back to the level loading state.
 */
#pragma once

#include "core/prelude.h"

namespace Game {

struct DevModeCommandSignal;

class GameManager;
class GameWindowManagerMirror;

/// Loads the level again.
class DevModeRestartHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnCommand(const DevModeCommandSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
};

}  // namespace Game
