/*
 * Listens for path changes and turns each into an order to the citizen's controller: go home when
 * the way is open, cancel when it is shut. The check is made afresh at each signal, and the
 * controller sees to it that repeated orders do not pile up.
 */
#include "workers/citizens/citizen_playing_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/way_point.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/citizens/citizen_controller.h"
#include "workers/worker_facade.h"

namespace Game {

void CitizenPlayingHandler::Construct() {
    _signalBus->Subscribe(this, &CitizenPlayingHandler::OnPathChanged);
}

void CitizenPlayingHandler::Dispose() {
    _signalBus->Unsubscribe(this, &CitizenPlayingHandler::OnPathChanged);
}

void CitizenPlayingHandler::OnPathChanged(const PathChangedSignal& /*signal*/) {
    const GameState state = _gameManager->GetCurrentState();
    if (state != GameState::Gameplay && state != GameState::Victory) {
        return;
    }
    if (IsWayOpen()) {
        _state = EState::Free;
        // Called at each change while the way stays open; the controller's own flag makes the
        // repeats harmless.
        _controller->GoHomeTask(0);
    } else {
        OnWayClosed();
    }
}

void CitizenPlayingHandler::OnWayClosed() {
    // The cancel also clears the controller's flag, which lets a later opening queue the walk
    // again.
    _controller->CancelTask(false);
    _state = EState::Blocked;
}

Engine::SceneObject* CitizenPlayingHandler::GetStartObject() const {
    Engine::SceneObject* target = _controller->HomeTarget();
    return target != nullptr ? target : MainHome();
}

Engine::SceneObject* CitizenPlayingHandler::MainHome() const {
    // The building manager may know no such building; null then makes IsWayOpen answer false.
    IWorkerProviderBuilding* home =
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main);
    return home != nullptr ? home->GetSceneObject() : nullptr;
}

// Below the main floor the way out is the route's own affair: the markers' waits hold the citizen where they must.
bool CitizenPlayingHandler::IsWayOpen() const {
    if (_workerFacade->GetSubLevelType() != ESubLevelType::Main) {
        return true;
    }
    const Engine::SceneObject* start = GetStartObject();
    if (start == nullptr) {
        return false;
    }
    WayPoint* own = _workerFacade->GetMovementController().GetLatestWayPoint();
    // With no latest way point on record, the one at the citizen's position serves instead.
    if (own == nullptr) {
        own = _pathGraph->GetWayPoint(_workerFacade->Object().GetPosition());
    }
    const int from = _pathGraph->GetWayPointIndex(*start);
    // A negative index means the start has no way point. A citizen whose own way point still has
    // objects connected to it counts as shut in, whatever the paths say.
    if (own == nullptr || from < 0 || !own->ConnectedSceneObjects.empty()) {
        return false;
    }
    // Searched from the home towards the citizen, not the way it will walk.
    const PathPtr path = _pathGraph->SearchPath(from, _pathGraph->GetWayPointIndex(*own), false);
    return path != nullptr && path->PathStatus == Path::EPathStatus::Ok;
}

}  // namespace Game
