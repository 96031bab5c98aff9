#include "devtools/bot/selection/overfilled_resouce_filter.h"

#include "engine/runtime/random.h"
#include "interactables/framework/providers/path_blocked_provider.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/delivery/custom_return_state.h"
#include "level/goals/goal.h"
#include "level/goals/goal_count.h"
#include "level/goals/goal_manager.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/resources/i_resource_manager.h"

namespace Game {

namespace {

/// A give carried straight to an object that needs it, as the soup stall's bowl to the neighbour at its counter, fills
/// no stock, however full the stock is.
bool IsCarriedToAReceiver(IInteractableTarget& target) {
    const auto* controller = dynamic_cast<const StateController*>(&target);
    const auto* delivery =
        controller != nullptr ? dynamic_cast<const CustomReturnState*>(controller->GetCurrentState()) : nullptr;
    return delivery != nullptr && delivery->HasReceiver();
}

}  // namespace

std::map<EResourceType, int> SumResourceDemand(DiContainer& level, const std::vector<IInteractableTarget*>& targets) {
    std::map<EResourceType, int> demand;
    for (const IGoal* goal : level.Resolve<GoalManager>().GetCurrentGoals()) {
        if (const auto* count = dynamic_cast<const GoalCount*>(goal); count && !count->IsComplete()) {
            demand[count->GetResourceType()] += count->GetTotalCount();
        }
    }
    for (IInteractableTarget* target : targets) {
        if (const auto* consumer = dynamic_cast<const IResourceConsumer*>(target)) {
            for (const ResourceStack& stack : consumer->GetConsumedResources()) {
                demand[stack.ResourceType] += stack.ResourceCount;
            }
        }
    }
    return demand;
}

std::vector<IInteractableTarget*> OverfilledResouceFilter::Filter(DiContainer& level,
                                                                  const std::vector<IInteractableTarget*>& targets) {
    // Every consumer of the map asks, those of the floors not shown too: their objects are put away while another
    // floor is shown, and a pile below that a site above waits for would otherwise look overfilled.
    const std::map<EResourceType, int> demand =
        SumResourceDemand(level, level.Resolve<IInteractableManager>().GetInteractableTargets());
    const IResourceManager& stock = level.Resolve<IResourceManager>();
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        const auto* blocked = dynamic_cast<const IPathBlockedProvider*>(target);
        const auto* provider = dynamic_cast<const IResourceProvider*>(target);
        if ((blocked && blocked->IsPathWillBeUnlockedDuringGameplay()) || provider == nullptr ||
            IsCarriedToAReceiver(*target)) {
            kept.push_back(target);
            continue;
        }
        const ResourceStacks provided = provider->GetProvidedResourcesForDeadlockManager();
        if (provided.empty()) {
            kept.push_back(target);
            continue;
        }
        const ResourceStack& drawn = provided[Random::Range(0, static_cast<int>(provided.size()))];
        const auto needed = demand.find(drawn.ResourceType);
        if (needed == demand.end() || stock.GetResourceCount(drawn.ResourceType) < needed->second) {
            kept.push_back(target);
        }
    }
    return kept;
}

}  // namespace Game
