#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class GameManager;
class GamePauseManager;
class GameWindowManager;
class IInteractableManager;
class WorkerFacade;
struct GameStateChangedSignal;
struct InputPreDownSignal;

/// What a tap on the worker means: it tells the worker's controller, whose tap-timing steps listen. Only the press is
/// subscribed: the player does not drag a standard worker, so the hold, release and game-state reactions stay
/// unheard until a kind of worker that is dragged subscribes them.
class WorkerInputHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    void OnInputPreDown(const InputPreDownSignal& signal);
    /// Held: the worker is dragged from where it stands.
    void OnInputOver(const InputPreDownSignal& signal);
    void OnInputOut(const InputPreDownSignal& signal);
    /// The worker can be picked up only where something takes a dropped worker.
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    /// A tap on a worker counts before and during play while the game is not paused, and whenever a tutorial step
    /// shows.
    static bool IsActivePlay(const GameManager& gameManager, const GamePauseManager& gamePauseManager,
                             const GameWindowManager* levelWindows);

private:
    bool IsMine(const InputPreDownSignal& signal) const;

    Inject<WorkerFacade> _workerFacade;
    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<IInteractableManager> _interactableManager;
    InjectOptional<GameWindowManager> _gameWindowManager;
};

}  // namespace Game
