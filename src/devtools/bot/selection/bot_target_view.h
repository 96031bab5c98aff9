#pragma once

#include "core/prelude.h"
#include "engine/container/di_container.h"
#include "interactables/framework/state_controller.h"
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
};

}  // namespace Game
