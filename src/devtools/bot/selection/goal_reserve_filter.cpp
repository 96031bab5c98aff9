#include "devtools/bot/selection/goal_reserve_filter.h"

#include <algorithm>
#include <map>

#include "engine/container/di_container.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "level/goals/goal.h"
#include "level/goals/goal_count.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_target.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/resources/i_resource_manager.h"

namespace Game {

namespace {

bool IsTargetOfUnfinishedGoal(const std::vector<IGoal*>& goals, IInteractableTarget* target) {
    const auto* goalTarget = dynamic_cast<const IGoalTarget*>(target);
    return goalTarget && std::ranges::any_of(goals, [goalTarget](const IGoal* goal) {
               return !goal->IsComplete() && goal->HasTarget(*goalTarget);
           });
}

/// What the unfinished goals still hold on to, by resource: the counts to collect and the costs of their targets,
/// also of those that cannot be worked yet.
std::map<EResourceType, int> CollectReserve(DiContainer& level, const std::vector<IGoal*>& goals) {
    std::map<EResourceType, int> reserve;
    for (const IGoal* goal : goals) {
        if (const auto* count = dynamic_cast<const GoalCount*>(goal); count && !count->IsComplete()) {
            reserve[count->GetResourceType()] += count->GetTotalCount();
        }
    }
    for (IInteractableTarget* target : level.Resolve<IInteractableManager>().GetInteractableTargets()) {
        const auto* consumer = dynamic_cast<const IResourceConsumer*>(target);
        if (consumer && IsTargetOfUnfinishedGoal(goals, target)) {
            for (const ResourceStack& stack : consumer->GetConsumedResources()) {
                reserve[stack.ResourceType] += stack.ResourceCount;
            }
        }
    }
    return reserve;
}

}  // namespace

std::vector<IInteractableTarget*> GoalReserveFilter::Filter(DiContainer& level,
                                                            const std::vector<IInteractableTarget*>& targets) {
    const std::vector<IGoal*>& goals = level.Resolve<GoalManager>().GetCurrentGoals();
    const std::map<EResourceType, int> reserve = CollectReserve(level, goals);
    const IResourceManager& stock = level.Resolve<IResourceManager>();
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        const auto* consumer = dynamic_cast<const IResourceConsumer*>(target);
        const bool isSpendingReserve =
            consumer && !IsTargetOfUnfinishedGoal(goals, target) &&
            std::ranges::any_of(consumer->GetConsumedResources(), [&](const ResourceStack& cost) {
                const auto reserved = reserve.find(cost.ResourceType);
                return reserved != reserve.end() &&
                       stock.GetResourceCount(cost.ResourceType) - cost.ResourceCount < reserved->second;
            });
        if (!isSpendingReserve) {
            kept.push_back(target);
        }
    }
    return kept;
}

}  // namespace Game
