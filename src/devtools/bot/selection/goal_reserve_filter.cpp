#include "devtools/bot/selection/goal_reserve_filter.h"

#include <algorithm>
#include <map>

#include "engine/container/di_container.h"
#include "interactables/framework/providers/resource_consumer.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/gates/wait_resource_count_state.h"
#include "interactables/kinds/production/production_state.h"
#include "level/goals/goal.h"
#include "level/goals/goal_count.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_target.h"
#include "map/buildings/worker_provider_building.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/resources/i_resource_manager.h"

namespace Game {

namespace {

using Reserve = std::map<EResourceType, int>;

bool IsTargetOfUnfinishedGoal(const std::vector<IGoal*>& goals, IInteractableTarget* target) {
    const auto* goalTarget = dynamic_cast<const IGoalTarget*>(target);
    return goalTarget && std::ranges::any_of(goals, [goalTarget](const IGoal* goal) {
               return !goal->IsComplete() && goal->HasTarget(*goalTarget);
           });
}

/// The stock that the target waits to see before it opens by itself, when it is a closed gate that wants the stock
/// to reach a count; a gate that wants the stock low holds nothing back.
void AddGateWait(IInteractableTarget* target, Reserve& reserve) {
    const auto* controller = dynamic_cast<const StateController*>(target);
    const auto* gate =
        controller ? dynamic_cast<const WaitResourceCountState*>(controller->GetCurrentState()) : nullptr;
    if (gate == nullptr || !gate->BalanceSettings) {
        return;
    }
    const int above = gate->Condition == Condition::More ? 1 : 0;
    if (gate->Condition != Condition::More && gate->Condition != Condition::MoreOrEqual &&
        gate->Condition != Condition::Equal) {
        return;
    }
    for (const ResourceStack& stack : gate->BalanceSettings->Cost) {
        reserve[stack.ResourceType] += stack.ResourceCount + above;
    }
}

/// What the unfinished goals and the closed gates still hold on to, by resource: the counts to collect, the costs of
/// the goals' targets, also of those that cannot be worked yet, and the stock that the gates wait for.
Reserve CollectReserve(DiContainer& level, const std::vector<IGoal*>& goals) {
    Reserve reserve;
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
        AddGateWait(target, reserve);
    }
    return reserve;
}

/// Whether a target other than `spender` gives the resource and can be worked now, or once it has grown back.
bool CanGrowWithout(const std::vector<IInteractableTarget*>& targets, const IInteractableTarget* spender,
                    EResourceType resource) {
    return std::ranges::any_of(targets, [&](IInteractableTarget* target) {
        const auto* provider = dynamic_cast<const IResourceProvider*>(target);
        if (target == spender || provider == nullptr || !target->IsInteractableOrWorking() || !target->IsAvailable()) {
            return false;
        }
        return std::ranges::any_of(provider->GetProvidedResourcesForDeadlockManager(),
                                   [resource](const ResourceStack& given) { return given.ResourceType == resource; });
    });
}

/// The converter that working the target would start: its next state, when that is a converter and the current one
/// is not.
const Converter::ProductionState* ConverterStartedBy(const IInteractableTarget* target) {
    const auto* controller = dynamic_cast<const StateController*>(target);
    if (controller == nullptr || dynamic_cast<const Converter::ProductionState*>(controller->GetCurrentState())) {
        return nullptr;
    }
    const std::vector<IState*>& states = controller->GetStates();
    const auto next = static_cast<size_t>(controller->GetCurrentStateIndex() + 1);
    return next < states.size() ? dynamic_cast<const Converter::ProductionState*>(states[next]) : nullptr;
}

/// Whether working the target would start a converter that eats a resource held back: once it runs, it takes its
/// cost from the stock by itself for as long as the stock has any, so no reserve is safe from it.
bool IsStartingADrainOn(const IInteractableTarget* target, const Reserve& reserve) {
    const Converter::ProductionState* converter = ConverterStartedBy(target);
    return converter != nullptr && std::ranges::any_of(converter->GetCostResources(), [&](const ResourceStack& cost) {
               const auto reserved = reserve.find(cost.ResourceType);
               return reserved != reserve.end() && reserved->second > 0;
           });
}

}  // namespace

std::vector<IInteractableTarget*> GoalReserveFilter::Filter(DiContainer& level,
                                                            const std::vector<IInteractableTarget*>& targets) {
    const std::vector<IGoal*>& goals = level.Resolve<GoalManager>().GetCurrentGoals();
    const Reserve reserve = CollectReserve(level, goals);
    const IResourceManager& stock = level.Resolve<IResourceManager>();
    const auto isHeldBack = [&](const IInteractableTarget* target, const ResourceStack& cost) {
        const auto reserved = reserve.find(cost.ResourceType);
        if (reserved == reserve.end()) {
            return false;
        }
        const int count = stock.GetResourceCount(cost.ResourceType);
        // A home's new worker opens no road to more: the stock that a goal needs is never spent on it.
        const bool opensNoWay = dynamic_cast<const IWorkerProviderBuilding*>(target) != nullptr;
        return count - cost.ResourceCount < reserved->second &&
               (opensNoWay || count >= reserved->second || CanGrowWithout(targets, target, cost.ResourceType));
    };
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        const auto* consumer = dynamic_cast<const IResourceConsumer*>(target);
        const bool isGoalTarget = IsTargetOfUnfinishedGoal(goals, target);
        const bool isSpendingReserve =
            consumer && !isGoalTarget &&
            std::ranges::any_of(consumer->GetConsumedResources(),
                                [&](const ResourceStack& cost) { return isHeldBack(target, cost); });
        if (!isSpendingReserve && (isGoalTarget || !IsStartingADrainOn(target, reserve))) {
            kept.push_back(target);
        }
    }
    return kept;
}

}  // namespace Game
