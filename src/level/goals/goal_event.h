#pragma once

#include "level/goals/goal_base.h"

namespace Game {

struct GoalEventSignal;
struct BonusAppliedSignal;

/// A number of occurrences of a named event. Level objects report their goal tag as the event's name, so the name is
/// also the tags of the goal's targets.
class GoalEvent final : public GoalBase {
public:
    GoalEvent(SignalBus& signalBus, std::string goalEvent, int eventCount, std::vector<IGoalTarget*> targets,
              Look look);

    int GetTotalCount() const override { return _eventCount; }
    int GetCurrentCount() const override { return _currentEventCount; }
    bool IsComplete() const override { return _currentEventCount <= 0; }
    bool RemoveTarget(const Engine::SceneObject& object) override { return RemoveAliveTarget(object); }
    const std::string& GetId() const override { return _goalEvent; }
    void Visible(bool sendUpdate) override;

private:
    void OnGoalEvent(const GoalEventSignal& signal);
    /// A struck target drops out, but the count waits for the event.
    void OnBonusApplied(const BonusAppliedSignal& signal);

    SignalBus& _signalBus;
    std::string _goalEvent;
    int _eventCount;
    int _currentEventCount;
};

}  // namespace Game
