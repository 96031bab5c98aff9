#pragma once

#include "level/goals/goal_base.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

class IResourceManager;
struct ResourceChangedSignal;

/// Collect a number of units of one resource. It follows the stock from its next change on, also after it completed,
/// so it can fall short again and complete once more.
class GoalCount final : public GoalBase {
public:
    GoalCount(SignalBus& signalBus, const IResourceManager& resources, std::vector<IGoalTarget*> targets, int count,
              EResourceType resourceType, Look look);

    int GetTotalCount() const override { return _count; }
    int GetCurrentCount() const override { return _currentCount; }
    bool IsComplete() const override { return _currentCount == 0; }
    /// A count goal has no targets to finish.
    bool RemoveTarget(const Engine::SceneObject& /*object*/) override { return false; }
    void Visible(bool sendUpdate) override;

    EResourceType GetResourceType() const { return _resourceType; }

private:
    void OnResourceChanged(const ResourceChangedSignal& signal);

    SignalBus& _signalBus;
    const IResourceManager& _resources;
    int _count;
    int _currentCount;
    EResourceType _resourceType;
};

}  // namespace Game
