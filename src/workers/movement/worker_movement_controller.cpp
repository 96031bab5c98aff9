/*
 * Moves the worker towards the current way point of its path seeker, one step per tick, and asks
 * way points to teleport it as it reaches them. MoveTo sets the seeker's target, Walk takes the
 * step and completes points, and Tick then counts down the timed speed factors. Distances are
 * measured in X and Y alone.
 */
#include "workers/movement/worker_movement_controller.h"

#include <cmath>

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path_target.h"
#include "map/paths/way_point.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

// Below this distance GetMoveVector gives a zero vector, which avoids dividing by a length close
// to zero.
constexpr float MinMoveDistance = 0.00001f;

Vector2 Plane(Vector3 position) {
    return {position.X, position.Y};
}

float PlaneDistance(const SceneObject& from, const WayPoint& to) {
    return (Plane(to.Object().GetPosition()) - Plane(from.GetPosition())).Length();
}

}  // namespace

WorkerMovementController::WorkerMovementController() = default;
WorkerMovementController::~WorkerMovementController() = default;

void WorkerMovementController::Construct() {
    // The seeker needs the injected graph and transform, so it is built here and not in the
    // constructor. The other methods dereference it without a check and must not be called
    // earlier.
    _pathSeeker.emplace(*_pathGraph, *_transform);
}

void WorkerMovementController::Reset() {
    _pathSeeker->Reset();
}

void WorkerMovementController::MoveTo(SceneObject& target, bool inclusive) {
    _pathSeeker->SetTarget(target, inclusive);
}

void WorkerMovementController::MoveTo(Vector3 target, bool inclusive) {
    _pathSeeker->SetTarget(target, inclusive);
}

bool WorkerMovementController::IsMoving() const {
    return _pathSeeker->GetCurrentWayPoint() != nullptr;
}

Vector2 WorkerMovementController::GetMoveVector() const {
    const WayPoint* current = _pathSeeker->GetCurrentWayPoint();
    if (!current) {
        return {};
    }
    const Vector2 toPoint = Plane(current->Object().GetPosition()) - Plane(_transform->GetPosition());
    const float distance = toPoint.Length();
    return distance > MinMoveDistance ? toPoint / distance : Vector2{};
}

float WorkerMovementController::GetSpeed() const {
    return *_speed * _workerFacade->GetMovementMultiplier();
}

bool WorkerMovementController::IsRunning() const {
    // A pause holds the worker still, except in Victory or while it passes between sub-levels.
    return !_gamePauseManager->IsPaused() || _gameManager->GetCurrentState() == GameState::Victory ||
           _isBetweenSubLevel;
}

void WorkerMovementController::Tick() {
    if (!IsRunning()) {
        return;
    }
    const float deltaTime = Time::Delta();
    // The step comes before the countdown, so a factor that runs out in this frame is still listed
    // while the worker moves.
    Walk(deltaTime);
    CountDownMultipliers(deltaTime);
}

void WorkerMovementController::Walk(float deltaTime) {
    WayPoint* point = _pathSeeker->GetCurrentWayPoint();
    if (!point) {
        return;
    }
    // Updated only when the point changes, so the frames spent walking to one point do not
    // overwrite the previous one. After A and then B, the latest is B and the previous is A.
    if (point != _latestWayPoint) {
        _previousWayPoint = _latestWayPoint;
        _latestWayPoint = point;
    }
    if (PlaneDistance(*_transform, *point) < *_epsilon) {
        // Already there: the next way point's teleport may take the worker before it steps.
        _pathSeeker->CompleteWayPoint();
        // Completing a point moves the seeker on, so the pointer is read again; it is null at the
        // end of the path.
        point = _pathSeeker->GetCurrentWayPoint();
        if (point) {
            TryTeleport(*point);
        }
    }
    if (!point) {
        return;
    }
    // At speed 2, a frame of 0.02 seconds and a point factor of 1.5, the step is 0.06.
    const float step = GetSpeed() * deltaTime * point->SpeedMultiplier;
    const Vector2 here = Plane(_transform->GetPosition());
    const Vector2 toPoint = Plane(point->Object().GetPosition()) - here;
    const float distance = toPoint.Length();
    // A step that would overshoot lands exactly on the point: with a step of 0.06, a distance of
    // 0.05 is covered whole, while at 0.3 the worker moves a fifth of the way. The zero test keeps
    // the division away from a zero distance whatever the step is.
    const Vector2 next = distance <= step || distance == 0 ? here + toPoint : here + toPoint * (step / distance);
    _transform->SetPosition({next.X, next.Y, _transform->GetPosition().Z});
    if (PlaneDistance(*_transform, *point) < *_epsilon) {
        // Reached by this step: the teleport of the way point just reached takes it, before it is completed.
        TryTeleport(*point);
        _pathSeeker->CompleteWayPoint();
    }
}

void WorkerMovementController::TryTeleport(WayPoint& point) {
    // A way point that declines leaves the last teleport point as it was.
    if (point.TryTeleporting(*_workerFacade)) {
        _latestTeleportPoint = &point;
    }
}

void WorkerMovementController::CountDownMultipliers(float deltaTime) {
    bool hasExpired = false;
    for (WorkerSpeedMultiplier& multiplier : _workerFacade->GetSpeedMultipliers()) {
        if (multiplier.timeLimited && multiplier.time > 0) {
            multiplier.time -= deltaTime;
        }
        // Checked after the subtraction, so a factor with 0.01 left in a frame of 0.02 is removed
        // in the same tick. Removal waits until the loop ends, because it would change the list
        // being walked.
        hasExpired |= multiplier.timeLimited && multiplier.time <= 0;
    }
    if (hasExpired) {
        _workerFacade->RemoveSpeedMultiplier(
            [](const WorkerSpeedMultiplier& multiplier) { return multiplier.timeLimited && multiplier.time <= 0; });
    }
}

}  // namespace Game
