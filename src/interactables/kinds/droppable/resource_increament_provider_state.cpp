/*
 * Queues the steps of a shared worker job: walk to the target, wait for the other workers, then
 * interact. Status changes are queued as steps between these, so Preparing, WaitingOthers and
 * Running each take effect when the worker gets there, not while the queue is built.
 */
#include "interactables/kinds/droppable/resource_increament_provider_state.h"

#include "engine/scene/component_type.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/worker.h"

namespace Game {

void ResourceIncreamentProviderState::ProvisionCustomPipeline(AIController& ai, const std::shared_ptr<Task>& task,
                                                              IAIFacade& worker, bool /*isPrimaryMode*/) {
    const IWorker* body = AIWorkerAccess::AsWorker(worker);
    // The null test comes first because a facade need not be a worker; either failure leaves the
    // pipeline without steps.
    if (body == nullptr || body->GetWorkerType() != EWorkerType::Worker) {
        return;
    }
    // Builds a step and changes no status itself. The step holds its own shared pointer to the
    // task.
    const auto setStatus = [this, task](ETaskStatus status) {
        return _aiFunctionTaskFactory->Create(
            [this, task, status](IAIFacade&) { _taskManager->SetTaskStatus(*task, status); });
    };
    ITaskTarget& target = *task->GetTarget();
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(&target);
    const Game::BalanceSettings* balance = provider != nullptr ? provider->GetBalanceSettings() : nullptr;
    ai.PushTask(setStatus(ETaskStatus::Preparing));
    ai.PushTask(_aiMoveToObjectTaskFactory->Create(*target.GetSceneObject(), 0, false));
    ai.PushTask(setStatus(ETaskStatus::WaitingOthers));
    ai.PushTask(_aiWaitingForOtherWorkersFactory->Create(task));
    ai.PushTask(setStatus(ETaskStatus::Running));
    // Without balance settings the work has length 0 and kind Gathering. A target that is not
    // interactable makes the reference cast throw.
    ai.PushTask(_aiInteractTaskFactory->Create(
        balance != nullptr ? balance->InteractionTime : 0,
        static_cast<float>(balance != nullptr ? balance->InteractionType : EInteractionType::Gathering),
        dynamic_cast<IInteractableTarget&>(target), worker, task));
}

const ComponentType<ResourceIncreamentProviderState> resourceIncreamentProviderStateType;

}  // namespace Game
