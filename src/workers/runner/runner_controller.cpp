/*
 * Turns the order to go home into a queue of steps: announce the departure, walk to the target,
 * announce the arrival, act on the target object, destroy the runner. The target comes by
 * injection and can be replaced through the orders or the public fields. The walk's end is fixed
 * when the steps are queued, but the target object and the goal flag are read only when the
 * arrival step runs.
 */
#include "workers/runner/runner_controller.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "level/goals/goal_signals.h"
#include "level/goals/worker_home_signals.h"
#include "map/paths/way_point.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/i_worker_view.h"
#include "workers/worker.h"
#include "workers/worker_facade.h"

namespace Game {

namespace {

/// The runner's walk: the standard one, not onto the target's own way point.
constexpr float RunMoveType = 1;

}  // namespace

void RunnerController::Construct() {
    // The injected object is only the starting value; `TakeOrders` overwrites it, even with null.
    TargetController = *_targetController;
}

void RunnerController::TakeOrders(const RunnerOrders& orders) {
    TargetController = orders.TargetController;
    WithGoalEventEnd = orders.WithGoalEventEnd;
    GoToTargetPoint = orders.GoToTargetPoint;
    TargetPoint = orders.TargetPoint;
}

Engine::SceneObject* RunnerController::GetRunTarget() const {
    if (GoToTargetPoint && TargetPoint != nullptr) {
        return &TargetPoint->Object();
    }
    return TargetController != nullptr ? &TargetController->Object() : nullptr;
}

void RunnerController::GoHomeTask(float /*delay*/) {
    PushStep([this] { _signalBus->Fire(WorkerMovingToHomeSignal{&Worker()}); });
    Engine::SceneObject* target = GetRunTarget();
    if (target == nullptr) {
        const Engine::SceneObject* object = Worker().GetSceneObject();
        Log::TraceErrorFormat(GameLogTag::Manager, "Need point or target for {0}",
                              object != nullptr ? object->GetName() : std::string());
        return;
    }
    _aiController->PushTask(_aiMoveToObjectTaskFactory->Create(*target, RunMoveType, false));
    PushStep([this] { _signalBus->Fire(WorkerMovedToHomeSignal{&Worker()}); });
    PushStep([this] { ArriveAtTarget(); });
    // Destroying comes last because the steps before it still use the worker: the signals carry
    // its pointer and the arrival reads its goal tag.
    PushStep([this] { Worker().GetSceneObject()->Destroy(); });
}

void RunnerController::ArriveAtTarget() {
    // A run to a bare point ends here: without a target object there is no state to change, and no
    // goal event is fired either.
    if (TargetController == nullptr) {
        return;
    }
    // With `IsCustomState` on and `CustomState` 3 the target goes straight to state 3; otherwise
    // it moves on by one.
    if (*_isCustomState) {
        TargetController->SetState(*_customState);
    } else {
        TargetController->NextState();
    }
    if (WithGoalEventEnd) {
        const std::string tag = _workerFacade ? _workerFacade->GetWorkerView().GetGoalTag() : std::string();
        _signalBus->Fire(GoalEventSignal{.String = tag, .GoalTarget = TargetController});
    }
}

void RunnerController::StartExitSequence(Engine::SceneObject& /*exitTarget*/, float /*delay*/) {}

}  // namespace Game
