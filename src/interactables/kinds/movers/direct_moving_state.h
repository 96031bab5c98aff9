#pragma once

#include <vector>

#include "interactables/framework/base_state.h"

namespace Game {

class IPathGraph;
class StateController;
class WayPoint;
class WorkerView;

/// A state that moves its whole level object in a straight line to a point set from the state, without the way-point
/// graph: a cart rolled along a rail, a boulder that a crew pushes aside. It sets off once the object can be reached,
/// or at once with `MoveOnEnter`; while it waits and moves it holds the way points of `_blockWayPointWhileMoving`.
/// Arrived, it frees them and can move the object on.
class DirectMovingState final : public BaseState {
public:
    bool MoveOnEnter = false;
    bool ToNextStateAfterMove = false;
    /// Every state initialises again before the object moves on.
    bool NeedReinitAllState = false;

    void Describe(Fields& fields) override;
    /// No blocked-path feedback: the way clears by itself.
    void NotifyPathBlocked() override {}
    void Init() override;
    void Enter() override;
    void Tick() override;

    bool IsMoving() const { return _isMoving; }

private:
    void Arrive();
    void ToggleBlockedWayPoints(bool blocked);

    std::vector<WayPoint*> _blockWayPointWhileMoving;
    Inject<IPathGraph> _pathGraph;
    /// In the state's own space.
    Vector2 _targetPoint;
    /// Map units a second.
    float _speed = 5;
    WorkerView* _workerView = nullptr;
    Vector2 _worldTargetPoint;
    bool _isMoving = false;
    StateController* _controller = nullptr;
};

}  // namespace Game
