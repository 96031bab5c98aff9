#pragma once

#include <algorithm>

#include "core/prelude.h"
#include "engine/container/di_container.h"
#include "interactables/framework/state_controller.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_target.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "map/workers/worker_manager.h"

namespace Game {

class IInteractableTarget;

/// The questions that the bot's filters and selectors ask of a map object, answered by the services of its level.
class BotTargetView {
public:
    static StateController* AsController(IInteractableTarget* target) { return dynamic_cast<StateController*>(target); }

    /// The controller's current state, when it is of that kind.
    template <class State>
    static State* CurrentStateAs(IInteractableTarget* target) {
        StateController* controller = AsController(target);
        return controller ? dynamic_cast<State*>(controller->GetCurrentState()) : nullptr;
    }

    static TaskPtr GetTask(DiContainer& level, IInteractableTarget* target) {
        StateController* controller = AsController(target);
        return controller ? level.Resolve<TaskManager>().GetTaskForTarget(*controller) : nullptr;
    }

    /// At least the object's worker count of its kind are free.
    static bool HasFreeWorkers(DiContainer& level, IInteractableTarget* target, int count) {
        StateController* controller = AsController(target);
        return controller && level.Resolve<WorkerManager>().HasFreeWorkers(controller->GetWorkerType(), count);
    }

    /// Every worker of the object's kind is free.
    static bool IsWholeCrewFree(DiContainer& level, IInteractableTarget* target) {
        StateController* controller = AsController(target);
        const WorkerManager& workers = level.Resolve<WorkerManager>();
        return controller &&
               workers.HasFreeWorkers(controller->GetWorkerType(), workers.GetWorkerCount(controller->GetWorkerType()));
    }

    static bool HasEnoughFreeWorkers(DiContainer& level, IInteractableTarget* target) {
        StateController* controller = AsController(target);
        return controller && HasFreeWorkers(level, target, controller->GetWorkerCount());
    }

    /// A goal that is not complete yet waits for the object.
    static bool IsTargetOfUnfinishedGoal(DiContainer& level, const IInteractableTarget* target) {
        const auto* goalTarget = dynamic_cast<const IGoalTarget*>(target);
        if (goalTarget == nullptr) {
            return false;
        }
        const std::vector<IGoal*>& goals = level.Resolve<GoalManager>().GetCurrentGoals();
        return std::ranges::any_of(
            goals, [goalTarget](const IGoal* goal) { return !goal->IsComplete() && goal->HasTarget(*goalTarget); });
    }
};

}  // namespace Game
