/*
 * Tracks a goal whose targets are finished one by one, by a completed task or by a bonus. Both
 * routes take the target out of _aliveGoalTargets and, if that succeeded, fire
 * GoalProgressUpdated, while _goalTargets keeps the full set for totals and lookups.
 */
#include "level/goals/goal_task.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

GoalTask::GoalTask(SignalBus& signalBus, std::vector<IGoalTarget*> targets, Look look)
    : GoalBase(std::move(targets), std::move(look)), _signalBus(signalBus) {
    _signalBus.Subscribe(this, &GoalTask::OnTaskStatusChanged);
    _signalBus.Subscribe(this, &GoalTask::OnBonusApplied);
}

// Tests for absence from the alive list, so a target that never belonged to the goal also gives
// true. HasTarget tells the two apart.
bool GoalTask::IsCompleteTarget(const IGoalTarget& target) const {
    return std::ranges::find(_aliveGoalTargets, &target) == _aliveGoalTargets.end();
}

bool GoalTask::HasTarget(const IGoalTarget& target) const {
    return std::ranges::find(_goalTargets, &target) != _goalTargets.end();
}

void GoalTask::Visible(bool sendUpdate) {
    GoalBase::Visible(sendUpdate);
    if (sendUpdate) {
        _signalBus.Fire(GoalProgressUpdated{this});
    }
}

void GoalTask::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    if (signal.ETaskStatus != ETaskStatus::Done || signal.Task == nullptr) {
        return;
    }
    // The controller is both the task's and the goal's target; a cast is cheap at this rate.
    if (const auto* target = dynamic_cast<const IGoalTarget*>(signal.Task->GetTarget())) {
        CompleteTarget(*target);
    }
}

// FinishingBonusTarget may return null, which leaves the goal as it is.
void GoalTask::OnBonusApplied(const BonusAppliedSignal& signal) {
    const Engine::SceneObject* struck = FinishingBonusTarget(signal);
    if (struck != nullptr && RemoveAliveTarget(*struck)) {
        AnnounceProgress();
    }
}

void GoalTask::CompleteTarget(const IGoalTarget& target) {
    if (RemoveAliveTarget(target)) {
        AnnounceProgress();
    }
}

void GoalTask::AnnounceProgress() {
    // Goes through the base with false, so a hidden goal is revealed before listeners hear of it
    // and the line below sends the only update.
    GoalBase::Visible(false);
    _signalBus.Fire(GoalProgressUpdated{this});
}

}  // namespace Game
