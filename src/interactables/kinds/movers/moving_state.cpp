/*
 * Walks the controller's object from way point to way point. On entry the controller picks the
 * stop and hands it back through GoToPoint, which gives the path seeker its target. Each tick then
 * heads for the seeker's current point, provided that the graph still has an open way from there
 * to the stop. When the seeker has no point left, the controller is told, and its answer comes
 * back through CompleteMoving, which resets the seeker.
 */
#include "interactables/kinds/movers/moving_state.h"

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/kinds/movers/moving_state_controller.h"
#include "level/states/game_state_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path_seeker.h"
#include "map/paths/path_target.h"
#include "map/paths/way_point.h"
#include "workers/i_worker_view.h"

namespace Game {

namespace {

/// Closer than this, a way has no direction.
constexpr float NoDirection = 0.00001f;

// Only the signs count, and what fits no other case is BottomRight: a way straight up, (0, 1), as
// well as a zero way. A way straight left, (-1, 0), gives BottomLeft.
eDirection DirectionOf(Vector2 way) {
    if (way.X > 0 && way.Y > 0) {
        return eDirection::TopRight;
    }
    if (way.X < 0) {
        return way.Y > 0 ? eDirection::TopLeft : eDirection::BottomLeft;
    }
    return eDirection::BottomRight;
}

}  // namespace

// Defined here because the header only declares PathSeeker, and the unique_ptr needs the full type
// to delete it.
MovingState::~MovingState() = default;

void MovingState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("Speed", Speed);
    fields("_epsilon", _epsilon);
}

void MovingState::Construct() {
    BaseState::Construct();
    // Null under any other kind of controller; then Enter starts no walk and Tick reports no end.
    _movingStateController = dynamic_cast<MovingStateController*>(_stateController.Get());
    _movementProvider = _movingStateController;
    // The walk moves the controller's object, not the state's own.
    _transform = &dynamic_cast<Component&>(*_stateController).Object();
    _pathSeeker = std::make_unique<PathSeeker>(*_pathGraph, *_transform);
    _animations = Object().GetComponentsInChildren<Engine::FigurePlayer>(Inactive::Include);
    _signalBus->Subscribe(this, &MovingState::OnGamePauseChanged);
}

void MovingState::Enter() {
    Object().SetActive(true);
    if (_movingStateController != nullptr) {
        // The controller passes the stop to its current state, so this state must already be
        // current when it is entered.
        _movingStateController->NextWaypoint();
    }
}

void MovingState::GoToPoint(WayPoint* wayPoint) {
    // A null stop is kept but not sought; IsWayOpen then answers false.
    _targetWayPoint = wayPoint;
    if (wayPoint != nullptr) {
        _pathSeeker->SetTarget(wayPoint->Object().GetPosition(), true);
    }
}

void MovingState::CompleteMoving(WayPoint* /*wayPoint*/) {
    _pathSeeker->Reset();
}

bool MovingState::IsWayOpen(const WayPoint& from) const {
    if (_targetWayPoint == nullptr) {
        return false;
    }
    const int start = _pathGraph->GetWayPointIndex(from);
    const int end = _pathGraph->GetWayPointIndex(*_targetWayPoint);
    // A point that the graph gives a negative index counts as barred.
    return start >= 0 && end >= 0 && _pathGraph->IsPathOk(start, end);
}

void MovingState::Tick() {
    BaseState::Tick();
    WayPoint* point = _pathSeeker->GetCurrentWayPoint();
    if (point == nullptr) {
        if (_movementProvider != nullptr) {
            // The controller may change state in this call, so the tick ends right after it.
            _movementProvider->CompleteMoving(_latestWayPoint != nullptr ? _latestWayPoint : _targetWayPoint);
        }
        return;
    }
    // Asked again on each tick, so a way that is barred in the middle of a walk halts the object
    // where it is.
    if (!IsWayOpen(*point)) {
        if (_workerView) {
            _workerView->SetDirection(eDirection::Bottom);
        }
        return;
    }
    // This is the point being headed for, not yet one that has been reached.
    _latestWayPoint = point;
    Vector3 position = _transform->GetPosition();
    // Position is captured by reference: the same lambda measures from the old place before the
    // step and from the new one after it.
    const auto distanceTo = [&position](const WayPoint& each) {
        const Vector3 target = each.Object().GetPosition();
        return Vector2{target.X - position.X, target.Y - position.Y}.Length();
    };
    // A point already underfoot is completed at once and the step goes to the next one, so no tick
    // is lost standing on it. If none follows, the next tick reports the end.
    if (distanceTo(*point) < _epsilon) {
        _pathSeeker->CompleteWayPoint();
        point = _pathSeeker->GetCurrentWayPoint();
    }
    if (point == nullptr) {
        return;
    }
    const Vector3 target = point->Object().GetPosition();
    const Vector2 way{target.X - position.X, target.Y - position.Y};
    const float step = Speed * Time::Delta();
    // Landing exactly on the point avoids overshooting it. At speed 1 and 0.02 seconds the step is
    // 0.02, so 0.015 left ends on the point and the spare 0.005 is dropped.
    if (way.Length() <= step) {
        position = {target.X, target.Y, position.Z};
    } else {
        const Vector2 move = way.Normalized() * step;
        position = {position.X + move.X, position.Y + move.Y, position.Z};
    }
    _transform->SetPosition(position);
    if (distanceTo(*point) < _epsilon) {
        _pathSeeker->CompleteWayPoint();
    }
    // It looks on to the way point now ahead, so that it does not turn away for the frame of each arrival.
    const WayPoint* ahead = _pathSeeker->GetCurrentWayPoint();
    Face(ahead != nullptr ? ahead->Object().GetPosition() : position);
}

void MovingState::Face(Vector3 towards) {
    const Vector3 position = _transform->GetPosition();
    Vector2 way{towards.X - position.X, towards.Y - position.Y};
    // Too short a way is set to zero instead of being normalised, and so reads as BottomRight.
    // This also happens when the route's last point has just been completed.
    way = way.Length() < NoDirection ? Vector2{} : way.Normalized();
    const eDirection direction = DirectionOf(way);
    if (_workerView) {
        _workerView->SetDirection(direction);
        return;
    }
    const bool isLeft = direction == eDirection::TopLeft || direction == eDirection::BottomLeft;
    for (Engine::FigurePlayer* figure : _animations) {
        figure->FlipX = isLeft;
    }
}

void MovingState::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    for (Engine::FigurePlayer* figure : _animations) {
        figure->TimeScale = signal.Flag ? 0 : 1;
    }
}

const ComponentType<MovingState> movingStateType;

}  // namespace Game
