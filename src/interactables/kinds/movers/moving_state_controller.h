#pragma once

#include <vector>

#include "interactables/framework/forward_state_controller.h"
#include "interactables/framework/providers/movement_provider.h"

namespace Game {

class IPathGraph;

/// A level object, typically a creature, that stands on a way point and bars it. When its current state is finished
/// (by a worker or by the player's taps) it walks along the graph to the next of its `_wayPoints`, bars that one and
/// starts over from its first state; after the last stop it goes on to the states after its moving state.
class MovingStateController : public ForwardStateController, public IMovementProvider {
public:
    /// The stops of the route, in order.
    std::vector<WayPoint*> _wayPoints;

    void Describe(Fields& fields) override;
    void OnInteractionFinished(int multiplier) override;
    /// The rocket sends it straight to its last stop.
    void OnFireworkRocketHit() override;

    /// Frees its way point and hands the stop to the current state when that one walks.
    void GoToPoint(WayPoint* wayPoint) override;
    /// Starts the walk to the next stop.
    virtual void NextWaypoint();
    /// The walk has ended at `wayPoint`: the states settle there and it bars it.
    void CompleteMoving(WayPoint* wayPoint) override;

    int GetCurrentWayPoint() const { return _currentWayPoint; }

protected:
    /// What every arrival does before it decides where to go on.
    void SettleAt(WayPoint* wayPoint);
    /// What every walk does first: the object leaves the way point that it stood on, and frees it.
    void LeaveWayPoint();
    int _currentWayPoint = 0;

private:
    Inject<IPathGraph> _moverPathGraph;
};

/// A way-point mover with a looping block of states: while stops remain, a finish from `FirstLoopState` on jumps to
/// `MovingState`, and an arrival moves on into the states after it; after the last stop it goes on after `ExitState`.
class CustomMovingStateController final : public MovingStateController {
public:
    BaseState* FirstLoopState = nullptr;
    BaseState* MovingState = nullptr;
    BaseState* ExitState = nullptr;
    int FirstLoopStateIndex = -1;
    int MovingStateIndex = -1;
    int ExitStateIndex = -1;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnInteractionFinished(int multiplier) override;
    /// Always walks; an index past the end is the last stop.
    void NextWaypoint() override;
    void CompleteMoving(WayPoint* wayPoint) override;

private:
    int IndexOf(const BaseState* state) const;
};

}  // namespace Game
