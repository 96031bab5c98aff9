/*
 * Holds display-only goals that answer the same queries as live ones from values set at
 * construction. They take no signal bus, so they neither listen nor report. The current count
 * differs in direction: the count goal shows the amount collected, the event and task goals the
 * amount left.
 */
#pragma once

#include "level/goals/goal_base.h"
#include "level/vocabulary/resource_type.h"

// The goals as the menu's briefing shows them: the same records, which never change and send nothing.

namespace Game {

/// Shows nothing collected yet.
class GoalCountMenu final : public GoalBase {
public:
    GoalCountMenu(std::vector<IGoalTarget*> targets, int count, EResourceType resourceType, Look look)
        : GoalBase(std::move(targets), std::move(look)), _count(count), _resourceType(resourceType) {}

    int GetTotalCount() const override { return _count; }
    int GetCurrentCount() const override { return _currentCount; }
    // Counts upwards: a goal of 8 shows 0 of 8 and is incomplete, while a goal of 0 is complete
    // from the start.
    bool IsComplete() const override { return _currentCount >= _count; }
    /// Throws `std::logic_error`: nothing is finished in the menu.
    bool RemoveTarget(const Engine::SceneObject& object) override;

    EResourceType GetResourceType() const { return _resourceType; }

private:
    int _count;
    int _currentCount = 0;
    EResourceType _resourceType;
};

// Shows the whole event count as still to come, so current and total are equal and only a count of
// zero or less reads as complete.
class GoalEventMenu final : public GoalBase {
public:
    GoalEventMenu(std::string goalEvent, int eventCount, std::vector<IGoalTarget*> targets, Look look)
        : GoalBase(std::move(targets), std::move(look)), _goalEvent(std::move(goalEvent)), _eventCount(eventCount) {}

    int GetTotalCount() const override { return _eventCount; }
    int GetCurrentCount() const override { return _eventCount; }
    bool IsComplete() const override { return _eventCount <= 0; }
    /// Throws `std::logic_error`.
    bool RemoveTarget(const Engine::SceneObject& object) override;
    const std::string& GetId() const override { return _goalEvent; }

private:
    std::string _goalEvent;
    int _eventCount;
};

// Takes both numbers from the base's target lists, so a goal without alive targets reads as
// complete.
class GoalTaskMenu final : public GoalBase {
public:
    GoalTaskMenu(std::vector<IGoalTarget*> targets, Look look) : GoalBase(std::move(targets), std::move(look)) {}

    int GetTotalCount() const override { return static_cast<int>(_goalTargets.size()); }
    int GetCurrentCount() const override { return static_cast<int>(_aliveGoalTargets.size()); }
    bool IsComplete() const override { return _aliveGoalTargets.empty(); }
    /// Throws `std::logic_error`.
    bool RemoveTarget(const Engine::SceneObject& object) override;
};

}  // namespace Game
