/*
 * Listens for path changes and sends the runner off at the first one that finds its way open
 * during play. The check settles on two way points, the runner's and the target's, and asks the
 * path graph for a path between their indices. Once the state is `Free` it never goes back, so
 * later changes are ignored.
 */
#include "workers/runner/runner_playing_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/way_point.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/runner/runner_controller.h"
#include "workers/worker_facade.h"

namespace Game {

void RunnerPlayingHandler::Construct() {
    _signalBus->Subscribe(this, &RunnerPlayingHandler::OnPathChanged);
}

void RunnerPlayingHandler::Dispose() {
    _signalBus->Unsubscribe<PathChangedSignal>(this);
}

bool RunnerPlayingHandler::IsPlaying() const {
    const GameState state = _gameManager->GetCurrentState();
    // Victory counts as play too, so a way that opens after the win still starts the run.
    return state == GameState::Gameplay || state == GameState::Victory;
}

void RunnerPlayingHandler::OnPathChanged(const PathChangedSignal& /*signal*/) {
    // The path search stands last, so it is skipped outside play and after the run has started.
    if (!IsPlaying() || _state != EState::Blocked || !IsWayFree()) {
        return;
    }
    // Set before the run is queued, so a path change fired in the course of that call could not
    // queue a second run.
    _state = EState::Free;
    _runnerController->GoHomeTask(0);
}

WayPoint* RunnerPlayingHandler::RunnerWayPoint() const {
    if (WayPoint* latest = _workerFacade->GetMovementController().GetLatestWayPoint()) {
        return latest;
    }
    return _pathGraph->GetWayPoint(_workerFacade->Object().GetPosition());
}

bool RunnerPlayingHandler::IsOpenBetween(int targetIndex, const WayPoint& runnerPoint) const {
    if (!runnerPoint.ConnectedSceneObjects.empty()) {
        return false;
    }
    const int runnerIndex = _pathGraph->GetWayPointIndex(runnerPoint);
    // A negative index means a point without a place in the graph, and the search is not tried
    // with it.
    if (targetIndex < 0 || runnerIndex < 0) {
        return false;
    }
    const PathPtr path = _pathGraph->SearchPath(targetIndex, runnerIndex, false);
    return path != nullptr && path->PathStatus == Path::EPathStatus::Ok;
}

bool RunnerPlayingHandler::IsWayFree() const {
    const RunnerController& runner = *_runnerController;
    WayPoint* runnerPoint = RunnerWayPoint();
    if (runner.GoToTargetPoint && runner.TargetPoint != nullptr) {
        const int targetIndex = _pathGraph->GetWayPointIndex(*runner.TargetPoint);
        // When either point has no index, the check falls through to the target object instead of
        // failing.
        if (runnerPoint != nullptr && targetIndex >= 0 && _pathGraph->GetWayPointIndex(*runnerPoint) >= 0) {
            return IsOpenBetween(targetIndex, *runnerPoint);
        }
    }
    if (runner.TargetController == nullptr || runnerPoint == nullptr) {
        return false;
    }
    const std::vector<WayPoint*> targetPoints = runner.TargetController->GetWayPoints();
    // Only the object's first way point is tried; an object without way points counts as closed.
    const WayPoint* targetPoint = targetPoints.empty() ? nullptr : targetPoints.front();
    return targetPoint != nullptr && IsOpenBetween(_pathGraph->GetWayPointIndex(*targetPoint), *runnerPoint);
}

}  // namespace Game
