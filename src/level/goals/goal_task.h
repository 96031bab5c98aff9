#pragma once

#include "level/goals/goal_base.h"

namespace Game {

struct BonusAppliedSignal;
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
    /// A hammer strike or a firework rocket finishes its target as a task would.
    void OnBonusApplied(const BonusAppliedSignal& signal);
    void CompleteTarget(const IGoalTarget& target);
    /// Shows the goal and tells the panel, once a target is done.
    void AnnounceProgress();

    SignalBus& _signalBus;
};

}  // namespace Game
