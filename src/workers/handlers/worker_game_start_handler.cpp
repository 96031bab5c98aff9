/*
 * Registers the worker with the worker manager once play has begun and its way home is open. Two
 * signals drive a state that moves one way: the first play state leads from Initialize to
 * WaitingForPath, and a passed CheckPath leads on to Initialized. While the path is not Ok, each
 * change of the paths tries again.
 */
#include "workers/handlers/worker_game_start_handler.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/way_point.h"
#include "map/workers/i_worker_manager.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/handlers/worker_home_path.h"
#include "workers/worker_facade.h"

namespace Game {

void WorkerGameStartHandler::Construct() {
    _signalBus->Subscribe(this, &WorkerGameStartHandler::OnGameStateChanged);
    _signalBus->Subscribe(this, &WorkerGameStartHandler::OnPathChanged);
}

void WorkerGameStartHandler::Dispose() {
    _signalBus->Unsubscribe<GameStateChangedSignal>(this);
    _signalBus->Unsubscribe<PathChangedSignal>(this);
}

void WorkerGameStartHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    const bool isPlay = signal.NewGameState == GameState::PreGameplay || signal.NewGameState == GameState::Gameplay;
    // PreGameplay followed by Gameplay starts this once, since the first of them has already left
    // Initialize.
    if (!isPlay || _state != EState::Initialize) {
        return;
    }
    // Set before the check, because CheckPath returns at once in any other state.
    _state = EState::WaitingForPath;
    CheckPath();
    _workerFacade->GetAnimationController().SetState(EAIAnimationState::Welcome, false);
}

void WorkerGameStartHandler::OnPathChanged(const PathChangedSignal& /*signal*/) {
    CheckPath();
}

void WorkerGameStartHandler::CheckPath() {
    if (_state != EState::WaitingForPath) {
        return;
    }
    const IWorkerProviderBuilding* home = WorkerHomePath::FindHome(*_buildingManager, *_workerFacade);
    const WayPoint* homePoint =
        home && home->GetSceneObject() ? _pathGraph->GetWayPoint(*home->GetSceneObject()) : nullptr;
    const WayPoint* workerPoint = _pathGraph->GetWorkerWayPoint(_workerFacade->Object());
    // With a way point missing at either end no search is made and the worker is registered
    // straight away.
    if (homePoint && workerPoint) {
        const PathPtr path = _pathGraph->SearchPath(*homePoint, *workerPoint, false);
        if (path->PathStatus != Path::EPathStatus::Ok) {
            return;
        }
    }
    _workerManager->RegisterWorker(*_workerFacade);
    _state = EState::Initialized;
}

}  // namespace Game
