/*
 * Runs the worker's trips as steps on the AI queue. A trip home is built in two stages: GoHomeTask
 * queues a delay and a decision, and WalkHome, run as that decision, queues the walk itself with
 * its state changes, signals and goal. The custom home point, when set, stands in for the home in
 * the three getters, and the walk takes its target from there.
 */
#include "workers/custom/custom_worker_hungry_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "level/goals/worker_home_signals.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_timeout_task.h"
#include "workers/ai/hungry_provider.h"
#include "workers/worker.h"

namespace Game {
namespace {

constexpr float FirstTripDelay = 0.5f;

// An object that names no move type gets the Empty one, the same as a target without balance
// settings.
EMoveType ShownMoveType(EMoveType moveType) {
    return moveType == EMoveType::None ? EMoveType::Empty : moveType;
}

}  // namespace

void CustomWorkerHungryController::Initialize() {
    GoHomeTask(FirstTripDelay);
}

Engine::SceneObject* CustomWorkerHungryController::GetHomeSceneObject() const {
    // The three getters test the same field, so object, position and place switch over together; a
    // change to one must be made to the others.
    return CustomHomePosition != nullptr ? CustomHomePosition : WorkerController::GetHomeSceneObject();
}

Engine::Vector3 CustomWorkerHungryController::GetHomePosition() const {
    return CustomHomePosition != nullptr ? CustomHomePosition->GetPosition() : WorkerController::GetHomePosition();
}

Engine::Vector3 CustomWorkerHungryController::GetWorkerPosition() const {
    return CustomHomePosition != nullptr ? CustomHomePosition->GetPosition() : WorkerController::GetWorkerPosition();
}

void CustomWorkerHungryController::CustomMovementAITask(const std::shared_ptr<Task>& task) {
    Engine::SceneObject* object = task->GetTarget()->GetSceneObject();
    if (object == nullptr) {
        return;
    }
    // Not each target provides balance settings: the cast then gives null and the move type stays
    // Empty.
    const auto* provider = dynamic_cast<const IBalanceSettingsProvider*>(task->GetTarget());
    const BalanceSettings* balance = provider != nullptr ? provider->GetBalanceSettings() : nullptr;
    EMoveType moveType = EMoveType::Empty;
    if (balance != nullptr) {
        moveType =
            ShownMoveType(task->GetStatus() == ETaskStatus::Preparing ? balance->MoveTypeBefore : balance->MoveType);
    }
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(*object, static_cast<float>(moveType), false));
}

void CustomWorkerHungryController::GoHomeTask(float delay) {
    _aiController->PushTask(_aiTimeoutTaskFactory->Create(delay));
    // WalkHome runs only when the delay is over, and its steps join the end of the queue. The
    // order is therefore delay, WalkHome, free, busy, moving signal, walk, moved signal, goal if
    // there is one, free.
    PushStep([this] { WalkHome(); });
    // Runs before the steps of the walk, which go behind it: free for a moment, then busy on its way.
    PushStep([this] {
        SetWorkerState(EWorkerState::Free);
        FireWorkerFree();
    });
}

void CustomWorkerHungryController::WalkHome() {
    PushStep([this] {
        // The state is set before the event is fired, so that a listener who reads it sees the new
        // one.
        SetWorkerState(EWorkerState::Busy);
        FireWorkerBusy();
    });
    PushStep([this] { _signalBus->Fire(WorkerMovingToHomeSignal{&Worker()}); });
    _aiController->PushTask(
        _aiMoveToPositionTaskFactory->Create(GetHomePosition(), static_cast<float>(EMoveType::Empty), true));
    PushStep([this] { _signalBus->Fire(WorkerMovedToHomeSignal{&Worker()}); });
    // Whether there is a goal is settled before the walk, but AdvanceGoal reads the target again
    // after it.
    if (GetGoalTarget() != nullptr) {
        PushStep([this] { AdvanceGoal(); });
    }
    if (!*_needFeed) {
        // Called directly, not queued: the worker is fed before it sets off, not on arrival.
        _hungryProvider->Feed();
    }
    PushStep([this] {
        SetWorkerState(EWorkerState::Free);
        FireWorkerFree();
    });
}

void CustomWorkerHungryController::AdvanceGoal() {
    if (auto* goal = dynamic_cast<StateController*>(GetGoalTarget())) {
        goal->NextState();
    }
    // Cleared even when the target is no StateController, so that the next trip does not advance
    // the same goal again.
    SetGoalTarget(nullptr);
}

}  // namespace Game
