/*
 * Tracks how many units of a resource are missing. Each stock change makes it read the stock
 * again, and GoalProgressUpdated is fired only if the remainder moved.
 */
#include "level/goals/goal_count.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "level/goals/goal_signals.h"
#include "map/resources/i_resource_manager.h"
#include "map/resources/resource_changed_signal.h"

namespace Game {

GoalCount::GoalCount(SignalBus& signalBus, const IResourceManager& resources, std::vector<IGoalTarget*> targets,
                     int count, EResourceType resourceType, Look look)
    : GoalBase(std::move(targets), std::move(look)),
      _signalBus(signalBus),
      _resources(resources),
      _count(count),
      _currentCount(count),
      _resourceType(resourceType) {
    _signalBus.Subscribe(this, &GoalCount::OnResourceChanged);
}

void GoalCount::Visible(bool sendUpdate) {
    GoalBase::Visible(sendUpdate);
    if (sendUpdate) {
        _signalBus.Fire(GoalProgressUpdated{this});
    }
}

void GoalCount::OnResourceChanged(const ResourceChangedSignal& /*signal*/) {
    // With a count of 10, a stock of 4 leaves 6 and a stock of 12 leaves 0. The floor at 0 matters
    // because IsComplete tests for exactly 0.
    const int remaining = std::max(0, _count - _resources.GetResourceCount(_resourceType));
    if (remaining == _currentCount) {
        return;
    }
    _currentCount = remaining;
    _signalBus.Fire(GoalProgressUpdated{this});
}

}  // namespace Game
