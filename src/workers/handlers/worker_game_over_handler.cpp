/*
 * Watches the game state from construction until disposal and, on GameOver, stops the worker's
 * task and makes it sulk.
 */
#include "workers/handlers/worker_game_over_handler.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "workers/worker_facade.h"

namespace Game {

void WorkerGameOverHandler::Construct() {
    _signalBus->Subscribe(this, &WorkerGameOverHandler::OnGameStateChanged);
}

void WorkerGameOverHandler::Dispose() {
    _signalBus->Unsubscribe<GameStateChangedSignal>(this);
}

void WorkerGameOverHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::GameOver) {
        // Cancelling empties the AI queue, so it comes before Sad, whose steps it could otherwise
        // wipe out.
        _workerFacade->CancelTask();
        _workerFacade->Sad();
    }
}

}  // namespace Game
