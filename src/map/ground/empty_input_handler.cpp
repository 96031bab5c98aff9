/*
 * Turns a press on the ground into a walk order for one worker. Signals keep two flags, one for
 * the input toggle and one for the hammer bonus, and a press passes only while both are false, the
 * game is in play and the pointer is off the interface. The order then needs a way point within
 * reach, a worker that is not there yet and a path that the search reports as Ok. If one of these
 * is missing, the press is dropped silently.
 */
#include "map/ground/empty_input_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/cancel/cancel_command_factory.h"
#include "map/input/i_input_manager.h"
#include "map/input/input_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "workers/worker.h"

namespace Game {
namespace {

/// A worker this close to the way point is there already.
constexpr float ArrivedDistance = 0.1f;

}  // namespace

void EmptyInputHandler::Construct() {
    // The average spacing of the graph's points becomes the reach of a press. It is read once, so
    // later changes to the graph do not alter it.
    _maxDistance = _pathGraph->AverageDistanceBetweenPoints();
    _signalBus->Subscribe(this, &EmptyInputHandler::OnPreDown);
    _signalBus->Subscribe(this, &EmptyInputHandler::OnInputToggle);
    _signalBus->Subscribe(this, &EmptyInputHandler::OnStartBonus);
    _signalBus->Subscribe(this, &EmptyInputHandler::OnStopBonus);
    _signalBus->Subscribe(this, &EmptyInputHandler::OnCancelBonus);
}

void EmptyInputHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void EmptyInputHandler::OnPreDown(const InputPreDownSignal& signal) {
    const bool isPlaying = _gameManager->GetCurrentState() == GameState::Gameplay && !_gamePauseManager->IsPaused();
    if (!isPlaying || _inputManager->IsPointerOverUI() || _isStartHammerBonus || _isInputToggle ||
        !IsGroundPress(signal.Target)) {
        return;
    }
    SendNearestWorker({signal.Position.X, signal.Position.Y, 0});
}

void EmptyInputHandler::OnInputToggle(const InputToggleSignal& signal) {
    // True means that input is switched off, the same sense as in InputManager.
    _isInputToggle = signal.Toggle;
}

void EmptyInputHandler::OnStartBonus(const StartBonusSignal& signal) {
    if (signal.BonusType == BonusType::MultifunctionalHammer) {
        _isStartHammerBonus = true;
    }
}

void EmptyInputHandler::OnStopBonus(const StopBonusSignal& signal) {
    if (signal.BonusType == BonusType::MultifunctionalHammer) {
        _isStartHammerBonus = false;
    }
}

void EmptyInputHandler::OnCancelBonus(const CancelBonusSignal& signal) {
    if (signal.BonusType == BonusType::MultifunctionalHammer) {
        _isStartHammerBonus = false;
    }
}

bool EmptyInputHandler::IsGroundPress(const SceneObject* target) const {
    // A press that hit no object at all counts as ground.
    if (target == nullptr) {
        return true;
    }
    return target->GetComponent<IWorker>() == nullptr && target->GetComponent<IInteractableTarget>() == nullptr;
}

void EmptyInputHandler::SendNearestWorker(Vector3 point) {
    WayPoint* wayPoint = _pathGraph->GetMainWayPoint(point);
    if (wayPoint == nullptr) {
        return;
    }
    const Vector3 destination = wayPoint->Object().GetPosition();
    // The limit itself is out of reach: with an average of 2, a press 1.9 away from the way point
    // passes and one exactly 2 away does not.
    if (PlaneDistance(destination, point) >= _maxDistance) {
        return;
    }
    // The nearest worker is measured from the way point, where the walk ends, not from the pressed
    // spot.
    IWorker* worker = _workerManager->GetNearestWorker(EWorkerType::Worker, destination);
    if (worker == nullptr || worker->GetSceneObject() == nullptr) {
        return;
    }
    const Vector3 start = worker->GetSceneObject()->GetPosition();
    if (PlaneDistance(start, destination) < ArrivedDistance) {
        return;
    }
    // The full search counts every attached object as a block, the worker's own home at its door included.
    const PathPtr path = _pathGraph->SearchPathFull(start, destination, false);
    if (path == nullptr || path->PathStatus != Path::EPathStatus::Ok) {
        return;
    }
    // The path found above only shows that the way is open; the worker is given the destination,
    // not the path.
    worker->GoToSpawnPoint(destination);
    _cancelCommandFactory->Create(ECancelCommandType::Move, worker);
}

}  // namespace Game
