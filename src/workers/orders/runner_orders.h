#pragma once

namespace Game {

class StateController;
class WayPoint;

/// Where a runner runs, and what it does there.
struct RunnerOrders {
    /// The object that the runner moves on when it arrives.
    StateController* TargetController = nullptr;
    /// Its arrival counts for the goals.
    bool WithGoalEventEnd = true;
    /// It runs to `TargetPoint` rather than to the object.
    bool GoToTargetPoint = false;
    WayPoint* TargetPoint = nullptr;
};

/// The controller of a runner, which the object that sends it tells where to go.
class IRunnerOrdersTaker {
public:
    virtual ~IRunnerOrdersTaker() = default;

    /// Replaces what the runner's template said.
    virtual void TakeOrders(const RunnerOrders& orders) = 0;
};

}  // namespace Game
