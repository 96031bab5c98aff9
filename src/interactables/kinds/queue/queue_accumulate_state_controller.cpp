/*
 * Moves customers through the queue with two tweened walks, one leaving the serving point and one
 * arriving at it. Both start in the same AfterChangeState call at the move state, so they overlap
 * in time. Each walk holds its own list of way points while it lasts, and the end of the arriving
 * walk is what moves the queue on to its next state.
 */
#include "interactables/kinds/queue/queue_accumulate_state_controller.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

const ComponentType<QueueAccumulateStateController> queueAccumulateStateControllerType;

void QueueAccumulateStateController::OnDestroy() {
    OnControllerStartMove.Clear();
    OnControllerEndMove.Clear();
    QueueAccumulateController::OnDestroy();
}

void QueueAccumulateStateController::AfterChangeState() {
    FillAccumulator();
    if (GetCurrentStateIndex() == NumberMoveState) {
        if (_currentController != nullptr) {
            Walk(*_currentController, LeavingPoints(), false);
        }
        // Read before the take, which shortens the list: with one customer left it is empty
        // afterwards, yet that customer still has to walk up.
        const bool hasNext = !ChildrenControllers.empty();
        TakeNextCustomer();
        if (hasNext && _currentController != nullptr) {
            Walk(*_currentController, ArrivingPoints(*_currentController), true);
        }
    }
    if (GetCurrentStateIndex() == NumberInteractState && _currentController != nullptr) {
        _currentController->NextState();
    }
}

void QueueAccumulateStateController::Walk(StateController& customer, const std::vector<Vector3>& points, bool towards) {
    if (points.empty()) {
        return;
    }
    const std::vector<WayPoint*>& blocked = towards ? _blockedPointBeforeController : _blockedPointAfterController;
    // The time comes from the straight distance between the two ends, not from the length of the
    // route: 6 units at a multiplier of 2 take 3 seconds.
    const float seconds = Engine::Distance(points.front(), points.back()) / MoveSpeedMultiplier;
    OnControllerStartMove.Invoke(&customer, towards);
    Block(blocked, customer, true);
    const Engine::Tween move = WithoutAcceleration
                                   ? Tweens::Move(this, &customer.Object(), points.back(), seconds)
                                   : Tweens::Path(this, &customer.Object(), points, seconds, PathShape::Linear);
    // Held weakly because the customer may be gone before the walk ends; the unblocking is then
    // skipped and the end event carries null.
    Weak<StateController> walker = &customer;
    Keep(move.SetEase(Ease::Linear).OnComplete([this, walker, &blocked, towards] {
        StateController* moved = walker.Get();
        // The walker's own links go, whoever is current by now.
        if (moved != nullptr) {
            Block(blocked, *moved, false);
        }
        if (towards) {
            // Comes before the end event, so listeners find the queue already moved on.
            NextState();
        }
        OnControllerEndMove.Invoke(moved, towards);
    }));
}

}  // namespace Game
