/*
 * Runs the work cycle of a dinosaur that has to be fed between jobs. RunTask clears the AI queue,
 * marks the worker busy and queues one of three pipelines, picked by the target and by whether
 * this worker was the first assigned. Each pipeline ends in FinishWork and GoHomeTask, whose
 * WalkHome queues the way back and, if needed, the wait for food. _isInteraction links the halves:
 * FinishWork sets it, WalkHome reads it and clears it when it queues the hunger. Steps run after
 * the method that queued them has returned, so they hold the task by shared pointer.
 */
#include "workers/dinosaur/dinosaur_hungry_controller.h"

#include <cassert>

#include "core/utils/not_implemented_error.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "level/goals/worker_home_signals.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_secondary_interact_task.h"
#include "workers/ai/ai_wait_food_task.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/ai/hungry_provider.h"
#include "workers/worker.h"
#include "workers/worker_model.h"

namespace Game {
namespace {

/// What a target without a balance of its own is worked with: no time.
const BalanceSettings NoBalance;

const BalanceSettings* FindBalance(const ITaskTarget& target) {
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(&target);
    return provider != nullptr ? provider->GetBalanceSettings() : nullptr;
}

// The fallback lives at namespace scope, so a reference to it stays good after this call.
const BalanceSettings& BalanceOf(const ITaskTarget& target) {
    const BalanceSettings* balance = FindBalance(target);
    return balance != nullptr ? *balance : NoBalance;
}

}  // namespace

void DinosaurHungryController::Initialize() {
    // _isInteraction starts out true, so this first walk counts as one after work: the dinosaur is
    // busy on it and, if targets remain, ends it hungry.
    GoHomeTask(0);
}

void DinosaurHungryController::RunTask(const std::shared_ptr<Task>& task) {
    assert(!EWorkerStateExtention::IsBusy(_model->GetWorkerState()) && "a busy dinosaur takes no task");
    // Drops what is still queued, such as the rest of a walk home, before the new pipeline is
    // built; a reset further down would wipe out the new steps.
    _aiController->Reset();
    SetWorkerState(EWorkerState::Busy);
    FireWorkerBusy();
    _model->SetCurrentTask(task);
    const bool isPrimary = task->IsFirstWorkerAssigned(&Worker());
    auto* interactable = dynamic_cast<IInteractableTarget*>(task->GetTarget());
    // A target with its own pipeline takes precedence, and then first and later workers alike go
    // through it; isPrimary is merely passed on.
    if (interactable != nullptr && interactable->IsProvideCustomPipeline()) {
        BuildCustomPipeline(task, isPrimary);
    } else if (isPrimary) {
        BuildPrimaryPipeline(task);
    } else {
        BuildSecondaryPipeline(task);
    }
}

void DinosaurHungryController::BuildCustomPipeline(const std::shared_ptr<Task>& task, bool isPrimary) {
    SetStatus(task, ETaskStatus::Preparing);
    auto& target = dynamic_cast<IInteractableTarget&>(*task->GetTarget());
    target.ProvisionCustomPipeline(*_aiController, task, *_aiFacade, isPrimary);
    PushStep([this, task, isPrimary] { FinishWork(task, isPrimary); });
    PushStep([this] { GoHomeTask(*_goHomeTimeout); });
}

void DinosaurHungryController::BuildPrimaryPipeline(const std::shared_ptr<Task>& task) {
    SetStatus(task, ETaskStatus::Preparing);
    CustomMovementAITask(task);
    // Set when the move has ended, not when the pipeline is built, so the status follows the real
    // progress: Preparing, WaitingOthers, Running, Finished, Done.
    PushStep([this, task] { SetStatus(task, ETaskStatus::WaitingOthers); });
    _aiController->PushTask(_aiWaitingForOtherWorkersFactory->Create(task));
    PushStep([this, task] { SetStatus(task, ETaskStatus::Running); });
    if (auto* target = dynamic_cast<IInteractableTarget*>(task->GetTarget())) {
        const BalanceSettings& balance = BalanceOf(*task->GetTarget());
        _aiController->PushTask(_aiInteractHungryTaskFactory->Create(
            balance.InteractionTime, static_cast<float>(balance.InteractionType), *target, *_aiFacade, task));
    }
    PushStep([this, task] { FinishWork(task, true); });
    PushStep([this] { GoHomeTask(*_goHomeTimeout); });
}

// No step here sets a status: the primary worker's pipeline moves the task on, and FinishWork with
// false returns before touching it.
void DinosaurHungryController::BuildSecondaryPipeline(const std::shared_ptr<Task>& task) {
    if (Engine::SceneObject* object = task->GetTarget()->GetSceneObject()) {
        _aiController->PushTask(
            _aiMoveToObjectTaskFactory->Create(*object, static_cast<float>(EMoveType::Empty), false));
    }
    _aiController->PushTask(_aiWaitingForOtherWorkersFactory->Create(task));
    if (auto* target = dynamic_cast<IInteractableTarget*>(task->GetTarget())) {
        const BalanceSettings& balance = BalanceOf(*task->GetTarget());
        _aiController->PushTask(_aiSecondaryInteractHungryTaskFactory->Create(
            *_hungryProvider, balance.InteractionTime, static_cast<float>(balance.InteractionType), *target, *_aiFacade,
            task));
    }
    PushStep([this, task] {
        FinishWork(task, false);
        GoHomeTask(*_goHomeTimeout);
    });
}

void DinosaurHungryController::FinishWork(const std::shared_ptr<Task>& task, bool isPrimary) {
    // Set for both roles, so a helper also gets hungry after the job.
    _isInteraction = true;
    if (!isPrimary) {
        // The primary worker ends the task; a status set after its end would bring the task back.
        return;
    }
    SetStatus(task, ETaskStatus::Finished);
    // Nothing is carried home, so the task is over with the work, and the queue and the goals may count it.
    SetStatus(task, ETaskStatus::Done);
}

void DinosaurHungryController::CustomMovementAITask(const std::shared_ptr<Task>& task) {
    Engine::SceneObject* object = task->GetTarget()->GetSceneObject();
    if (object == nullptr) {
        return;
    }
    const BalanceSettings* balance = FindBalance(*task->GetTarget());
    const EMoveType before = balance != nullptr ? balance->MoveTypeBefore : EMoveType::Empty;
    // None is turned into Empty, so a target that names no way of carrying is approached like one
    // with no balance; other values pass unchanged.
    const EMoveType moveType = before == EMoveType::None ? EMoveType::Empty : before;
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(*object, static_cast<float>(moveType), false));
}

void DinosaurHungryController::GoHomeTask(float /*delay*/) {
    PushStep([this] { WalkHome(); });
    // Runs before the steps of the walk, which go behind it: the dinosaur is free for a moment, then busy on its way.
    PushStep([this] {
        SetWorkerState(EWorkerState::Free);
        FireWorkerFree();
    });
}

void DinosaurHungryController::WalkHome() {
    // Copied now because the flag may be cleared further down, before the queued step reads it.
    const bool hasWorked = _isInteraction;
    PushStep([this, hasWorked] {
        SetWorkerState(hasWorked ? EWorkerState::Busy : EWorkerState::Free);
        if (hasWorked) {
            FireWorkerBusy();
        } else {
            FireWorkerFree();
        }
    });
    PushStep([this] { _signalBus->Fire(WorkerMovingToHomeSignal{&Worker()}); });
    _aiController->PushTask(
        _aiMoveToPositionTaskFactory->Create(GetWorkerPosition(), static_cast<float>(EMoveType::Empty), true));
    PushStep([this] { _signalBus->Fire(WorkerMovedToHomeSignal{&Worker()}); });
    // Checked as the walk is queued, not on arrival. If no targets are left, the flag stays true
    // and the walk ends in Free without a wait.
    if (!_hungryProvider->IsAllFeed() && hasWorked) {
        PushStep([this] { _hungryProvider->Hungry(); });
        _aiController->PushTask(_aiWaitFoodTaskFactory->Create(*_hungryProvider));
        _isInteraction = false;
    }
    // Queued behind the food wait when there is one, which keeps the dinosaur busy until that task
    // ends.
    PushStep([this] {
        SetWorkerState(EWorkerState::Free);
        FireWorkerFree();
    });
}

void DinosaurHungryController::GoToSpawnPoint(Engine::Vector3 /*position*/) {}

void DinosaurHungryController::DragAndDrop(Engine::Vector3 /*position*/) {
    throw NotImplementedError("DinosaurHungryController: DragAndDrop is not supported");
}

}  // namespace Game
