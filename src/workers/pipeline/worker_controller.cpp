/*
 * Turns a task into a queue of AI steps that walk to the target, work there, report the task's
 * status and bring the result home. RunTask clears the old queue and picks a custom, primary or
 * secondary pipeline; the first worker assigned is the primary one, which reports the status and
 * carries the load. How the load gets home is decided by a late step, when the work is done, and
 * that step pushes further steps. The load, the return flag and the model's worker state are
 * shared by all of this, so paths that drop the queue must also put them right.
 */
#include "workers/pipeline/worker_controller.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/resource_provider.h"
#include "interactables/framework/providers/tap_interaction.h"
#include "interactables/framework/state.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/buildings/worker_provider_building.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "map/workers/worker_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_fast_interact_task.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_secondary_interact_task.h"
#include "workers/ai/ai_step_to_crew_place_task.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/worker.h"
#include "workers/worker_facade.h"
#include "workers/worker_model.h"

namespace Game {

namespace {

/// What a target without a balance of its own is worked with: no time, nothing carried.
const BalanceSettings NoBalance;

const BalanceSettings& BalanceOf(const ITaskTarget& target) {
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(&target);
    const BalanceSettings* balance = provider != nullptr ? provider->GetBalanceSettings() : nullptr;
    // The fallback is a constant of this file, so the caller gets a valid reference even for a
    // target with no balance.
    return balance != nullptr ? *balance : NoBalance;
}

/// The result of the work that goes into the level's stock; meta resources go elsewhere.
std::optional<DropResources> TakeDropResources(ITaskTarget& target) {
    auto* provider = dynamic_cast<IResourceProvider*>(&target);
    std::optional<DropResources> resources = provider != nullptr ? provider->GetDropResources() : std::nullopt;
    if (resources) {
        // Only the stacks are filtered. The result still holds a value, with an empty list, when
        // each of its stacks was a meta resource.
        std::erase_if(resources->ResourceStacks, [](const ResourceStack& stack) {
            return ResourceDescription::IsMetaResource(stack.ResourceType);
        });
    }
    return resources;
}

/// `None` leaves the choice to the pipeline, which carries a box.
float CarryingMoveType(EMoveType moveType) {
    // None becomes Box and any other type is passed on unchanged, so a load that comes with no
    // move type still has a way to be carried.
    return static_cast<float>(moveType == EMoveType::None ? EMoveType::Box : moveType);
}

}  // namespace

void WorkerController::Initialize() {
    // Read once and kept: a later change of the saved setting is not seen until this runs again.
    _isReturnHome = _saveManager->GetActiveStorage().GetIsReturnHome();
}

void WorkerController::RunTask(const std::shared_ptr<Task>& task) {
    Worker().WorkerExit();
    // Steps left from earlier, such as a walk home, must go before the new pipeline is pushed, or
    // they would run ahead of it.
    _aiController->Reset();
    // The step that would have lowered this flag may have been in the queue just cleared.
    _isReturningHome = false;
    SetWorkerState(EWorkerState::Busy);
    FireWorkerBusy();
    _model->SetCurrentTask(task);
    ITaskTarget& target = *task->GetTarget();
    const bool isPrimary = task->IsFirstWorkerAssigned(&Worker());
    if (isPrimary) {
        // Taken by the first worker alone, so that a crew of three does not bring the same result
        // home three times. It has to happen before the pipeline is built, because the builders
        // look at the load to choose the ending.
        _isContainsResources = TakeDropResources(target);
    }
    auto* interactable = dynamic_cast<IInteractableTarget*>(&target);
    if (interactable != nullptr && interactable->IsProvideCustomPipeline()) {
        BuildCustomPipeline(task, *interactable, isPrimary);
    } else if (isPrimary) {
        BuildPrimaryPipeline(task, BalanceOf(target));
    } else {
        BuildSecondaryPipeline(task, BalanceOf(target));
    }
}

float WorkerController::GetLastTimeCurrentTask() const {
    return _aiController->GetLastTimeCurrentTask();
}

void WorkerController::CancelTask(bool withCallback) {
    // The facade can be absent here, unlike the model and the AI controller, which are used
    // without a check.
    if (_workerFacade) {
        _workerFacade->StopMoveAudio();
    }
    SetWorkerState(EWorkerState::Free);
    _aiController->Reset();
    _isContainsResources.reset();
    // The walk home with the load went with the queue; a stale flag would have the worker teleported home later as
    // though it still carried something, in the middle of whatever it does then.
    _isReturningHome = false;
    // Without a current task there is nothing to report, so a second cancel in a row fires no
    // signal. The task is cleared first, so listeners no longer find it on the model.
    if (_model->GetCurrentTask() != nullptr) {
        _model->SetCurrentTask(nullptr);
        if (withCallback) {
            FireWorkerFree();
        }
    }
    LeaveTeleportTransit();
}

void WorkerController::CustomMovementAITask(const std::shared_ptr<Task>& task) {
    // A target without a scene object gets no walk, and the next step starts from where the worker
    // stands.
    if (Engine::SceneObject* object = task->GetTarget()->GetSceneObject()) {
        _aiController->PushTask(
            _aiMoveToObjectTaskFactory->Create(*object, static_cast<float>(EMoveType::Empty), false));
    }
}

void WorkerController::PushCrewPlace(const std::shared_ptr<Task>& task) {
    const std::vector<IWorker*>& crew = task->GetAssignedWorkers();
    const auto place = std::ranges::find(crew, &Worker());
    Engine::SceneObject* object = task->GetTarget()->GetSceneObject();
    // The first worker keeps the spot where its walk ended, and a worker not in the crew has no
    // place to take. The others pass on their position in the list: the third one gets 2.
    if (place == crew.end() || place == crew.begin() || object == nullptr) {
        return;
    }
    _aiController->PushTask(
        _aiStepToCrewPlaceTaskFactory->Create(*object, static_cast<int>(std::distance(crew.begin(), place))));
}

void WorkerController::BuildCustomPipeline(const std::shared_ptr<Task>& task, IInteractableTarget& target,
                                           bool isPrimary) {
    SetStatus(task, ETaskStatus::Preparing);
    target.ProvisionCustomPipeline(*_aiController, task, *_aiFacade, isPrimary);
    // A helper ends here, since the Finished and Done reports belong to the first worker.
    if (!isPrimary) {
        PushStep([this, task] { Release(task); });
        return;
    }
    PushStep([this, task] { SetStatus(task, ETaskStatus::Finished); });
    if (IsContainsResources() && _isReturnHome) {
        // Both positions are read while the queue is built and captured by value, so the delivery
        // uses them as they were at the start of the task.
        const Engine::Vector3 homePosition = GetHomePosition();
        const Engine::Vector3 homeSlot = GetWorkerPosition();
        PushStep(
            [this, task, homePosition, homeSlot] { DeliverHomeAfterCustomPipeline(task, homePosition, homeSlot); });
    } else {
        PushStep([this, task] { FinishAtTarget(task); });
    }
}

void WorkerController::BuildPrimaryPipeline(const std::shared_ptr<Task>& task, const BalanceSettings& balance) {
    SetStatus(task, ETaskStatus::Preparing);
    ITaskTarget& target = *task->GetTarget();
    // Work that needs resources begins with a trip home while returning home is switched on; in
    // other cases the worker walks straight to the target.
    if (_isReturnHome && !target.GetRequireResourceStack().empty()) {
        GoHomeForResources(task);
    } else {
        CustomMovementAITask(task);
    }
    PushStep([this, task] { SetStatus(task, ETaskStatus::WaitingOthers); });
    // Stands between WaitingOthers and Running, so the task does not count as running before the
    // wait for the crew is over.
    _aiController->PushTask(_aiWaitingForOtherWorkersFactory->Create(task));
    PushStep([this, task] { SetStatus(task, ETaskStatus::Running); });
    if (auto* interactable = dynamic_cast<IInteractableTarget*>(&target)) {
        PushInteraction(task, balance, *interactable);
    }
    PushStep([this, task] { SetStatus(task, ETaskStatus::Finished); });
    const EMoveType moveType = balance.MoveType;
    // The task ends at the target only if no move type is set and there is either no load or no
    // returning home. With Box the worker goes home even empty-handed, and with None it goes when
    // it has a load and returning is on.
    if (moveType == EMoveType::None && (!IsContainsResources() || !_isReturnHome)) {
        PushStep([this, task] { FinishAtTarget(task); });
        return;
    }
    const Engine::Vector3 homePosition = GetHomePosition();
    const Engine::Vector3 homeSlot = GetWorkerPosition();
    // The way of delivery is chosen when this step runs, not now, because the worker may be cut
    // off from home by the time the work is done. It is the last step pushed here, so what it
    // pushes follows directly.
    PushStep([this, task, moveType, homePosition, homeSlot] { DeliverHome(task, moveType, homePosition, homeSlot); });
}

void WorkerController::PushInteraction(const std::shared_ptr<Task>& task, const BalanceSettings& balance,
                                       IInteractableTarget& target) {
    const auto interactionType = static_cast<float>(balance.InteractionType);
    // The player's taps end that work, not the time.
    const auto* controller = dynamic_cast<const IStateController*>(&target);
    // The state is examined while the queue is built, so a state entered later does not change the
    // kind of step chosen.
    if (controller != nullptr && dynamic_cast<const ITapInteraction*>(controller->GetCurrentState()) != nullptr) {
        _aiController->PushTask(_aiFastInteractTaskFactory->Create(interactionType, target));
        return;
    }
    _aiController->PushTask(
        _aiInteractTaskFactory->Create(balance.InteractionTime, interactionType, target, *_aiFacade, task));
}

void WorkerController::BuildSecondaryPipeline(const std::shared_ptr<Task>& task, const BalanceSettings& balance) {
    CustomMovementAITask(task);
    // The worker is ready where its walk ends, so that the crew sets to work in the frame the last of it arrives;
    // only then does it step aside to its own place.
    _aiController->PushTask(_aiWaitingForOtherWorkersFactory->Create(task));
    PushCrewPlace(task);
    if (auto* interactable = dynamic_cast<IInteractableTarget*>(task->GetTarget())) {
        _aiController->PushTask(_aiSecondaryInteractTaskFactory->Create(
            balance.InteractionTime, static_cast<float>(balance.InteractionType), *interactable, *_aiFacade, task));
    }
    // The helper leaves the task's status and the load alone. It becomes free as soon as its part
    // is over and does not wait for the first worker's delivery.
    PushStep([this, task] {
        SetWorkerState(EWorkerState::Free);
        GoHomeTask(GetGoHomeDelay(task));
        FireWorkerFree();
    });
}

void WorkerController::DeliverHomeAfterCustomPipeline(const std::shared_ptr<Task>& task, Engine::Vector3 homePosition,
                                                      Engine::Vector3 homeSlot) {
    // False means that another ending has been arranged, so nothing more may be pushed here.
    if (!TryWalkHomeToDeliver(task, homePosition, static_cast<float>(EMoveType::Box))) {
        return;
    }
    // Done is reported before the load is handed in, whereas DeliverHome hands it in first.
    PushStep([this, task] { SetStatus(task, ETaskStatus::Done); });
    PushStep([this, homePosition] { HandInAtHome(homePosition); });
    _aiController->PushTask(_aiMoveToPositionTaskFactory->Create(homeSlot, static_cast<float>(EMoveType::Empty), true));
}

void WorkerController::DeliverHome(const std::shared_ptr<Task>& task, EMoveType moveType, Engine::Vector3 homePosition,
                                   Engine::Vector3 homeSlot) {
    if (!TryWalkHomeToDeliver(task, homePosition, CarryingMoveType(moveType))) {
        return;
    }
    PushStep([this, homePosition] { HandInAtHome(homePosition); });
    PushStep([this, task] { SetStatus(task, ETaskStatus::Done); });
    // The flag is raised again for the short walk from the home object to the worker's slot,
    // although the load has been handed in by then.
    PushStep([this] { _isReturningHome = true; });
    _aiController->PushTask(_aiMoveToPositionTaskFactory->Create(homeSlot, static_cast<float>(EMoveType::Empty), true));
    PushStep([this] { _isReturningHome = false; });
}

bool WorkerController::TryWalkHomeToDeliver(const std::shared_ptr<Task>& task, Engine::Vector3 homePosition,
                                            float moveType) {
    // The order matters: a worker cut off from home is teleported without asking the target for an
    // ending of its own, and a target's own ending comes before the ordinary walk.
    if (TryTeleportDelivery(task, homePosition) || TryCustomPostPipeline(task)) {
        return false;
    }
    Engine::SceneObject* home = GetHomeSceneObject();
    if (home == nullptr) {
        HandInWhereItStands(task);
        return false;
    }
    // Raised and lowered by steps around the walk, so it is true while the worker is on its way
    // and not while the step waits in the queue. WorkerPlayingHandler reads it to decide whether a
    // busy worker should be teleported with its load.
    PushStep([this] { _isReturningHome = true; });
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(*home, moveType, false));
    PushStep([this] { _isReturningHome = false; });
    return true;
}

bool WorkerController::TryTeleportDelivery(const std::shared_ptr<Task>& task, Engine::Vector3 homePosition) {
    if (!Worker().IsWorkerBlocked()) {
        return false;
    }
    // Called before the two steps are pushed, so that they come after whatever the teleport
    // queues.
    TeleportationToHome(true);
    PushStep([this, task] { SetDoneIfFinished(task); });
    PushStep([this, homePosition] { HandInAtHome(homePosition); });
    return true;
}

bool WorkerController::TryCustomPostPipeline(const std::shared_ptr<Task>& task) {
    auto* target = dynamic_cast<IInteractableTarget*>(task->GetTarget());
    if (target == nullptr || !target->IsProvideCustomPostPipeline()) {
        return false;
    }
    PushStep([this, task] { SetStatus(task, ETaskStatus::Done); });
    target->ProvisionCustomPostPipeline(*_aiController, task, *_aiFacade, true);
    // Release comes after the target's own steps, so the worker stays busy until they have run.
    PushStep([this, task] { Release(task); });
    return true;
}

void WorkerController::FinishAtTarget(const std::shared_ptr<Task>& task) {
    // With returning home switched off, the load is dropped at the target, or at the worker's feet
    // if the target has no object. With it on, the pipelines come here only when there was nothing
    // to carry.
    if (!_isReturnHome) {
        const Engine::SceneObject* object = task->GetTarget()->GetSceneObject();
        const Engine::Vector3 position =
            object != nullptr ? object->GetPosition() : Worker().GetSceneObject()->GetPosition();
        DropResources(position, _isContainsResources);
    }
    SetStatus(task, ETaskStatus::Done);
    Release(task);
}

void WorkerController::HandInWhereItStands(const std::shared_ptr<Task>& task) {
    // Without a home to carry it to, what the work produced goes into the stock where it was made.
    DropResources(Worker().GetSceneObject()->GetPosition(), _isContainsResources);
    _isContainsResources.reset();
    SetStatus(task, ETaskStatus::Done);
    Release(task);
}

void WorkerController::Release(const std::shared_ptr<Task>& task) {
    _isContainsResources.reset();
    SetWorkerState(EWorkerState::Free);
    GoHomeTask(GetGoHomeDelay(task));
    // Fired last, once the worker is free and its way home is queued. A listener that gives it a
    // new task at once then clears that walk through RunTask; queued after the signal, the walk
    // would end up behind the new work.
    FireWorkerFree();
}

void WorkerController::HandInAtHome(Engine::Vector3 homePosition) {
    DropResources(homePosition, _isContainsResources);
    // Cleared once handed in, so that the same load cannot enter the stock twice.
    _isContainsResources.reset();
    SetWorkerState(EWorkerState::Free);
    FireWorkerFree();
}

void WorkerController::SetDoneIfFinished(const std::shared_ptr<Task>& task) {
    // The status may have changed during the teleport: a task that is Cancelled by then stays so,
    // and only a Finished one becomes Done. The test for the first worker keeps a helper from
    // closing the task.
    if (task != nullptr && task->GetStatus() == ETaskStatus::Finished && task->IsFirstWorkerAssigned(&Worker())) {
        SetStatus(task, ETaskStatus::Done);
    }
}

float WorkerController::GetGoHomeDelay(const std::shared_ptr<Task>& task) const {
    // After work on a worker-providing building there is no wait; after other targets the
    // configured timeout applies before the walk home.
    const bool isHome = dynamic_cast<const IWorkerProviderBuilding*>(task->GetTarget()) != nullptr;
    return isHome ? 0 : *_goHomeTimeout;
}

void WorkerController::PushStep(std::function<void()> action) {
    // The steps hold this controller by plain pointer, so the queue must not run them after it is
    // gone. Tasks are captured as shared pointers and stay alive as long as a step refers to them.
    _aiController->PushTask(_aiFunctionTaskFactory->Create([action = std::move(action)](IAIFacade&) { action(); }));
}

void WorkerController::SetWorkerState(EWorkerState state) {
    _model->SetWorkerState(state);
}

void WorkerController::FireWorkerFree() {
    _signalBus->Fire(WorkerFreeSignal{&Worker()});
}

void WorkerController::FireWorkerBusy() {
    _signalBus->Fire(WorkerBusySignal{&Worker()});
}

void WorkerController::SetStatus(const std::shared_ptr<Task>& task, ETaskStatus status) {
    _taskManager->SetTaskStatus(*task, status);
}

IWorker& WorkerController::Worker() const {
    return *_worker;
}

}  // namespace Game
