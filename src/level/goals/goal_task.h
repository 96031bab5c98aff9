#pragma once

#include "level/goals/goal_base.h"

namespace Game {

struct TaskStatusChangedSignal;

/// Finish a task on each of the goal's objects. A target is done when a task on it is `Done`, which often happens
/// after the object itself is gone.
class GoalTask final : public GoalBase {
public:
    GoalTask(SignalBus& signalBus, std::vector<IGoalTarget*> targets, Look look);

    int GetTotalCount() const override { return static_cast<int>(_goalTargets.size()); }
    int GetCurrentCount() const override { return static_cast<int>(_aliveGoalTargets.size()); }
    bool IsComplete() const override { return _aliveGoalTargets.empty(); }
    bool IsCompleteTarget(const IGoalTarget& target) const override;
    bool HasTarget(const IGoalTarget& target) const override;
    bool RemoveTarget(const Engine::SceneObject& object) override { return RemoveAliveTarget(object); }
    void Visible(bool sendUpdate) override;

private:
    void OnTaskStatusChanged(const TaskStatusChangedSignal& signal);
    // TODO: a hammer or fireworks BonusAppliedSignal on a target finishes it too, once bonuses exist.
    void CompleteTarget(const IGoalTarget& target);

    SignalBus& _signalBus;
};

}  // namespace Game
