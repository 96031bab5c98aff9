/*
 * Counts down as matching event signals arrive and drops finished targets from the alive list.
 * Events move the count and report progress, while a finishing bonus touches only the alive list.
 */
#include "level/goals/goal_event.h"

#include "engine/container/signal_bus.h"
#include "level/goals/goal_signals.h"
#include "level/goals/goal_target.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

GoalEvent::GoalEvent(SignalBus& signalBus, std::string goalEvent, int eventCount, std::vector<IGoalTarget*> targets,
                     Look look)
    : GoalBase(std::move(targets), std::move(look)),
      _signalBus(signalBus),
      _goalEvent(std::move(goalEvent)),
      _eventCount(eventCount),
      _currentEventCount(eventCount) {
    _signalBus.Subscribe(this, &GoalEvent::OnGoalEvent);
    _signalBus.Subscribe(this, &GoalEvent::OnBonusApplied);
}

void GoalEvent::Visible(bool sendUpdate) {
    GoalBase::Visible(sendUpdate);
    if (sendUpdate) {
        _signalBus.Fire(GoalProgressUpdated{this});
    }
}

void GoalEvent::OnGoalEvent(const GoalEventSignal& signal) {
    if (signal.String != _goalEvent) {
        return;
    }
    // The base version sets just the flag, so an event that also counts fires a single update, at
    // the end.
    if (_hidden && signal.UnHideHidden) {
        GoalBase::Visible(false);
    }
    // Further events stop here once the count is used up, so it never falls below 0 by counting.
    if (_currentEventCount <= 0) {
        return;
    }
    --_currentEventCount;
    // The target is optional: an event without one, or whose target has no scene object, still
    // counts but removes nothing.
    if (signal.GoalTarget != nullptr && signal.GoalTarget->GetSceneObject() != nullptr) {
        RemoveAliveTarget(*signal.GoalTarget);
    }
    _signalBus.Fire(GoalProgressUpdated{this});
}

void GoalEvent::OnBonusApplied(const BonusAppliedSignal& signal) {
    if (const Engine::SceneObject* struck = FinishingBonusTarget(signal)) {
        RemoveAliveTarget(*struck);
    }
}

}  // namespace Game
