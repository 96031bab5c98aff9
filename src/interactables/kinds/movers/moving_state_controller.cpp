/*
 * Leads an object along its list of stops. A walking state calls NextWaypoint on entry and
 * CompleteMoving at the end of its walk, and the controller answers through the same movement
 * interface. The shared index is raised as a walk starts, so on arrival it already names the
 * following stop, and comparing it with the list's size tells whether any remain. The looping
 * variant replaces the plain return to the first state with jumps between indices looked up at
 * initialisation.
 */
#include "interactables/kinds/movers/moving_state_controller.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/taps/many_tap_state.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"

namespace Game {

void MovingStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("_wayPoints", _wayPoints);
}

void MovingStateController::OnInteractionFinished(int multiplier) {
    // A tap series takes the finish itself first. While it still wants interaction the object
    // stays in that state; otherwise the finish goes on to the base as for any other state.
    if (auto* series = dynamic_cast<ManyTapState*>(GetCurrentState())) {
        series->OnInteractionFinished(multiplier);
        if (series->IsInteractaion()) {
            // The first tap already frees the passage.
            DetachFromPath();
            return;
        }
    }
    ForwardStateController::OnInteractionFinished(multiplier);
    DetachFromPath();
}

void MovingStateController::OnFireworkRocketHit() {
    // The earlier stops are dropped for good: A, B, C becomes C with index 0. The next walk goes
    // to C and raises the index to 1, so its arrival counts as the last. An empty or single-stop
    // route needs no cut.
    if (_wayPoints.size() > 1) {
        _wayPoints.erase(_wayPoints.begin(), _wayPoints.end() - 1);
    }
    _currentWayPoint = 0;
    ForwardStateController::OnFireworkRocketHit();
}

void MovingStateController::GoToPoint(WayPoint* wayPoint) {
    DetachFromPath();
    if (auto* walker = dynamic_cast<IMovementProvider*>(GetCurrentState())) {
        walker->GoToPoint(wayPoint);
    }
    // The stop becomes the object's way point as the walk starts, but AttachToPath runs only on
    // arrival.
    ReplaceWayPoint(wayPoint);
}

void MovingStateController::LeaveWayPoint() {
    const std::vector<WayPoint*> attached = _moverPathGraph->GetWayPoints(Object());
    if (!attached.empty()) {
        std::erase(attached.front()->ConnectedSceneObjects, &Object());
    }
    DetachFromPath();
}

void MovingStateController::NextWaypoint() {
    LeaveWayPoint();
    if (_currentWayPoint < static_cast<int>(_wayPoints.size())) {
        GoToPoint(_wayPoints[_currentWayPoint]);
    }
    // With two stops the first walk leaves 1, and 1 < 2 sends the arrival back to state 0. The
    // second leaves 2, and the arrival moves on.
    ++_currentWayPoint;
}

// Must run before the controller changes state, since it is the current state that is told to end
// its walk. The way point is replaced before attaching, so that the object attaches to the new
// one.
void MovingStateController::SettleAt(WayPoint* wayPoint) {
    for (IState* state : GetStates()) {
        state->Init();
    }
    RecalculateSubLevel();
    if (auto* walker = dynamic_cast<IMovementProvider*>(GetCurrentState())) {
        walker->CompleteMoving(wayPoint);
    }
    ReplaceWayPoint(wayPoint);
    AttachToPath();
}

void MovingStateController::CompleteMoving(WayPoint* wayPoint) {
    SettleAt(wayPoint);
    if (_currentWayPoint < static_cast<int>(_wayPoints.size())) {
        SetState(0);
    } else {
        ForwardStateController::NextState();
    }
}

// The looping variant

void CustomMovingStateController::Describe(Fields& fields) {
    MovingStateController::Describe(fields);
    fields("FirstLoopState", FirstLoopState);
    fields("MovingState", MovingState);
    fields("ExitState", ExitState);
}

int CustomMovingStateController::IndexOf(const BaseState* state) const {
    const std::vector<IState*>& states = GetStates();
    const auto found = std::ranges::find_if(
        states, [state](const IState* each) { return state != nullptr && each->GetCapabilities().Base == state; });
    // A null state and one that is not in the list both give -1.
    return found != states.end() ? static_cast<int>(found - states.begin()) : -1;
}

void CustomMovingStateController::Initialize() {
    MovingStateController::Initialize();
    FirstLoopStateIndex = IndexOf(FirstLoopState);
    MovingStateIndex = IndexOf(MovingState);
    ExitStateIndex = IndexOf(ExitState);
}

void CustomMovingStateController::OnInteractionFinished(int multiplier) {
    MovingStateController::OnInteractionFinished(multiplier);
    // The base detaches the object on each finish. Unless it is now walking, it still stands on
    // its way point and has to be attached again.
    if (dynamic_cast<IMovementProvider*>(GetCurrentState()) == nullptr) {
        AttachToPath();
    }
    const bool stopsRemain = _currentWayPoint <= static_cast<int>(_wayPoints.size()) - 1;
    // The index is read after the base has handled the finish, so the state that is current now
    // decides, not the one that was finished.
    if (stopsRemain && FirstLoopStateIndex >= 0 && GetCurrentStateIndex() >= FirstLoopStateIndex &&
        MovingStateIndex >= 0) {
        SetState(MovingStateIndex);
    }
}

void CustomMovingStateController::NextWaypoint() {
    LeaveWayPoint();
    if (!_wayPoints.empty()) {
        // With two stops, an index of 5 is held to 1, the last stop.
        GoToPoint(_wayPoints[std::min<size_t>(_currentWayPoint, _wayPoints.size() - 1)]);
    }
    ++_currentWayPoint;
}

void CustomMovingStateController::CompleteMoving(WayPoint* wayPoint) {
    SettleAt(wayPoint);
    if (_currentWayPoint < static_cast<int>(_wayPoints.size())) {
        NextState();
    } else {
        // An ExitState at index 4 leads to state 5; with none set, -1 + 1 leads to state 0.
        SetState(ExitStateIndex + 1);
    }
}

const ComponentType<MovingStateController> movingStateControllerType;
const ComponentType<CustomMovingStateController> customMovingStateControllerType;

}  // namespace Game
