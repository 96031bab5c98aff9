#pragma once

#include "core/prelude.h"

namespace Game {

class AsyncManager;
class GameManager;
class GameWindowManagerMirror;
class GoalManager;
class IInteractableManager;
struct DevModeCommandSignal;

/// Wins the level on the developer's command: it finishes every task and event goal as play would, and strikes the
/// objects that still hold hard gems. Count goals complete through the stock.
class DevModeWinHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnCommand(const DevModeCommandSignal& signal);
    Routine ForceWin();
    void FinishTaskGoals();
    void FinishEventGoals();
    Routine StrikeHardGemObjects();

    bool _isEnabled = true;

    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<GameManager> _gameManager;
    Inject<GoalManager> _goalManager;
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
    InjectOptional<IInteractableManager> _interactableManager;
};

}  // namespace Game
