#include "devtools/bot/selection/producer_recall.h"

#include <algorithm>
#include <map>

#include "core/logging/log.h"
#include "core/scene/scene_object_extensions.h"
#include "devtools/bot/selection/bot_target_view.h"
#include "devtools/bot/selection/overfilled_resouce_filter.h"
#include "engine/application/frame_meter.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "interactables/kinds/droppable/droppable_producing_building.h"
#include "interactables/kinds/production/producing_building.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "workers/worker.h"

namespace Game {

namespace {

/// The level of a mill that holds a worker to call out: the one that the last worker came in on, which may lie below
/// the current one, for each worker who leaves lifts the hall.
const IWorkerHandlerProvider* MillLevelWithWorker(IInteractableTarget* target) {
    const auto* mill = dynamic_cast<const DroppableProducingBuilding*>(target);
    if (mill == nullptr) {
        return nullptr;
    }
    for (IState* state : mill->GetStates()) {
        const auto* level = dynamic_cast<const IWorkerHandlerProvider*>(state);
        if (level != nullptr && level->GetWorker() != nullptr) {
            return level;
        }
    }
    return nullptr;
}

/// A kitchen whose cook has gone in: his task waits for the player to call him out.
bool IsKitchenStaffed(DiContainer& level, IInteractableTarget* target) {
    if (dynamic_cast<const ProducingBuilding*>(target) == nullptr) {
        return false;
    }
    const TaskPtr stay = BotTargetView::GetTask(level, target);
    return stay != nullptr && stay->GetStatus() == ETaskStatus::WaitingCancel;
}

/// As the cross on the worker's bar does: a mill sends its last worker out, a kitchen takes its cook's task back.
bool TryCallOutOf(DiContainer& level, IInteractableTarget* target) {
    if (const IWorkerHandlerProvider* mill = MillLevelWithWorker(target)) {
        IWorker* worker = mill->GetWorker();
        worker->CancelTask();
        worker->GoToSpawnPoint(mill->GetWorkerSpawnPosition());
        return true;
    }
    return IsKitchenStaffed(level, target) &&
           level.Resolve<TaskManager>().TryCancelTask(dynamic_cast<StateController&>(*target), true);
}

bool IsStockedEnough(const IResourceProvider& provider, const std::map<EResourceType, int>& demand,
                     const IResourceManager& stock) {
    const ResourceStacks provided = provider.GetProvidedResourcesForDeadlockManager();
    return !provided.empty() && std::ranges::all_of(provided, [&](const ResourceStack& stack) {
        const auto needed = demand.find(stack.ResourceType);
        return needed == demand.end() || stock.GetResourceCount(stack.ResourceType) >= needed->second;
    });
}

/// "4 Plank of 4", for each kind that the producer makes.
std::string DescribeStock(const IResourceProvider& provider, const std::map<EResourceType, int>& demand,
                          const IResourceManager& stock) {
    std::string text;
    for (const ResourceStack& stack : provider.GetProvidedResourcesForDeadlockManager()) {
        const auto needed = demand.find(stack.ResourceType);
        text += Format("{0}{1} {2} of {3}", text.empty() ? "" : ", ", stock.GetResourceCount(stack.ResourceType),
                       EnumName(stack.ResourceType), needed != demand.end() ? needed->second : 0);
    }
    return text;
}

/// What the level still asks of the stock: the goals, and each consumer whose cost no task has taken yet.
std::map<EResourceType, int> OpenDemand(DiContainer& level) {
    std::vector<IInteractableTarget*> waiting;
    for (IInteractableTarget* target : level.Resolve<IInteractableManager>().GetInteractableTargets()) {
        if (!BotTargetView::GetTask(level, target)) {
            waiting.push_back(target);
        }
    }
    return SumResourceDemand(level, waiting);
}

/// The producers, in the level's order, whose stock holds what the level asks of all they make and that hold a worker
/// to call out.
std::vector<IInteractableTarget*> FindDue(DiContainer& level, const std::map<EResourceType, int>& demand) {
    const IResourceManager& stock = level.Resolve<IResourceManager>();
    std::vector<IInteractableTarget*> due;
    for (IInteractableTarget* target : level.Resolve<IInteractableManager>().GetInteractableTargets()) {
        const auto* provider = dynamic_cast<const IResourceProvider*>(target);
        if (provider != nullptr && IsStockedEnough(*provider, demand, stock) &&
            (MillLevelWithWorker(target) != nullptr || IsKitchenStaffed(level, target))) {
            due.push_back(target);
        }
    }
    return due;
}

}  // namespace

bool ProducerRecall::TryCallOut(DiContainer& level) {
    // The producers that may let a worker out are chosen before any is called, so that the frame meter leaves the
    // looking out of the game; a kitchen may still refuse to give its cook's task back, and the next one is asked.
    std::vector<IInteractableTarget*> due;
    std::map<EResourceType, int> demand;
    {
        const Engine::FrameMeter::StandInSpan choosing;
        demand = OpenDemand(level);
        due = FindDue(level, demand);
    }
    for (IInteractableTarget* target : due) {
        if (TryCallOutOf(level, target)) {
            const Engine::FrameMeter::StandInSpan telling;
            Log::Trace(GameLogTag::Bot, Format("Autoplay: Call out of: {0}, with {1} in stock",
                                               SceneObjectExtensions::GetScenePath(*target->GetSceneObject()),
                                               DescribeStock(dynamic_cast<const IResourceProvider&>(*target), demand,
                                                             level.Resolve<IResourceManager>())));
            return true;
        }
    }
    return false;
}

bool ProducerRecall::IsWanted(DiContainer& level, IInteractableTarget* producer) {
    const auto* provider = dynamic_cast<const IResourceProvider*>(producer);
    if (provider == nullptr) {
        return true;
    }
    return !IsStockedEnough(*provider, OpenDemand(level), level.Resolve<IResourceManager>());
}

}  // namespace Game
