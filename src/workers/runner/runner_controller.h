#pragma once

#include "workers/orders/runner_orders.h"
#include "workers/pipeline/worker_controller.h"

namespace Game {

class StateController;
class WayPoint;

/// A runner takes no tasks: its one errand is the run to its target. Sent "home", it runs to the target point or the
/// target object, sets that object going (its next state, or the chosen one), reports its goal event and is gone. A
/// spawning object sets the public fields right after making it.
class RunnerController final : public WorkerController, public IRunnerOrdersTaker {
public:
    StateController* TargetController = nullptr;
    bool WithGoalEventEnd = true;
    /// Run to `TargetPoint` instead of the target object.
    bool GoToTargetPoint = false;
    WayPoint* TargetPoint = nullptr;

    void TakeOrders(const RunnerOrders& orders) override;
    /// The run; a runner has no delay before it.
    void GoHomeTask(float delay) override;
    /// A runner stays where it is while the level's crew walks out.
    void StartExitSequence(Engine::SceneObject& exitTarget, float delay) override;

    /// The object of the run's end: the target point's when it runs to a point, else the target object's.
    Engine::SceneObject* GetRunTarget() const;

protected:
    void Construct() override;

private:
    void ArriveAtTarget();

    Inject<StateController*> _targetController{"TargetController"};
    Inject<bool> _isCustomState{"IsCustomState"};
    Inject<int> _customState{"CustomState"};
};

}  // namespace Game
