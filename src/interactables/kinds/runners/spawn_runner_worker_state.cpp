/*
 * Reserves a spot before its runner exists and hands it over when the runner is made. The
 * occupiable targets are listed as play is about to start; a task on this object, or a rocket hit,
 * then occupies the nearest free one. SpawnWorker only reads that reservation, so the choice has
 * to come first. Removing the task or cancelling the interaction frees the spot again.
 */
#include "interactables/kinds/runners/spawn_runner_worker_state.h"

#include <algorithm>
#include <limits>

#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/occupied_state_controller.h"
#include "level/goals/goal_target.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/workers/i_worker_manager.h"
#include "workers/i_worker_controller.h"
#include "workers/orders/runner_orders.h"
#include "workers/worker_facade.h"

namespace Game {

void SpawnRunnerWorkerState::Init() {
    SpawnWorkerState::Init();
    // Subscribed here and not in Enter, so that the spots are listed even when another state of
    // the object is current at that moment.
    _signalBus->Subscribe(this, &SpawnRunnerWorkerState::OnGameStateChanged);
}

void SpawnRunnerWorkerState::Enter() {
    SpawnWorkerState::Enter();
    _signalBus->Subscribe(this, &SpawnRunnerWorkerState::OnTaskCreated);
    _signalBus->Subscribe(this, &SpawnRunnerWorkerState::OnTaskRemoved);
}

void SpawnRunnerWorkerState::Exit() {
    SpawnWorkerState::Exit();
    _signalBus->Unsubscribe(this, &SpawnRunnerWorkerState::OnTaskCreated);
    _signalBus->Unsubscribe(this, &SpawnRunnerWorkerState::OnTaskRemoved);
}

void SpawnRunnerWorkerState::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::PreGameplay) {
        return;
    }
    // Clearing first keeps a repeated signal from listing a spot twice.
    _handlers.clear();
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        if (auto* handler = dynamic_cast<OccupiedStateController*>(target)) {
            _handlers.push_back(handler);
        }
    }
}

// The object's own reservation counts as ready. With a single spot in the level, reserving it
// leaves none free, and without this test the object would turn unavailable in the middle of its
// own task.
bool SpawnRunnerWorkerState::IsReadyToInteract() const {
    return _handlerTarget != nullptr || std::ranges::any_of(_handlers, [](const OccupiedStateController* handler) {
               return !handler->IsOccupied();
           });
}

bool SpawnRunnerWorkerState::IsShowingOutline() const {
    return SpawnWorkerState::IsShowingOutline() && IsReadyToInteract();
}

bool SpawnRunnerWorkerState::IsInteractable() const {
    return SpawnWorkerState::IsInteractable() && IsReadyToInteract();
}

bool SpawnRunnerWorkerState::IsAvailable() const {
    return SpawnWorkerState::IsAvailable() && IsReadyToInteract();
}

bool SpawnRunnerWorkerState::IsOwnTask(const std::shared_ptr<Task>& task) const {
    return task != nullptr && task->GetTarget() == dynamic_cast<ITaskTarget*>(_stateController.Get());
}

void SpawnRunnerWorkerState::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (IsOwnTask(signal.Task)) {
        ChooseHandler();
    }
}

void SpawnRunnerWorkerState::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (IsOwnTask(signal.Task)) {
        FreeHandler();
    }
}

void SpawnRunnerWorkerState::OnInteractionCancelled() {
    SpawnWorkerState::OnInteractionCancelled();
    FreeHandler();
}

void SpawnRunnerWorkerState::OnFireworkRocketHit() {
    SpawnWorkerState::OnFireworkRocketHit();
    // Reserves directly, without waiting for the signal of a created task.
    ChooseHandler();
}

// Clearing the pointer makes a second call do nothing. A cancel followed by the removal of its
// task therefore cannot free a spot that another sender has reserved in between.
void SpawnRunnerWorkerState::FreeHandler() {
    if (_handlerTarget != nullptr) {
        _handlerTarget->Freed();
        _handlerTarget = nullptr;
    }
}

// Measures the path from each free spot to this object and keeps the shortest. An unreachable spot
// gets the largest float as its length, so it is kept only when no reachable one exists: for
// unreachable, 7, 4 and 4 the choice passes from the first to 7 and then to the first 4.
void SpawnRunnerWorkerState::ChooseHandler() {
    const Vector3 own = Object().GetPosition();
    OccupiedStateController* nearest = nullptr;
    float nearestLength = std::numeric_limits<float>::max();
    for (OccupiedStateController* handler : _handlers) {
        if (handler->IsOccupied()) {
            continue;
        }
        const PathPtr path = _pathGraph->SearchPath(handler->Object().GetPosition(), own, false);
        const bool reachable = path != nullptr && path->PathStatus != Path::EPathStatus::NotFound;
        const float length = reachable ? path->Length() : std::numeric_limits<float>::max();
        // Strictly shorter, so that the first listed of equal ways is kept, an unreachable one among them.
        if (nearest == nullptr || length < nearestLength) {
            nearest = handler;
            nearestLength = length;
        }
    }
    // With no free spot, an earlier reservation stays as it was.
    if (nearest == nullptr) {
        return;
    }
    // A second choice while one is reserved leaves the first occupied: its runner may be on the way already.
    _handlerTarget = nearest;
    _handlerTarget->Occupied();
}

// Without a worker nothing is placed or announced. The worker is put in position before it gets
// its orders, and the path change is told last. The target in the orders is null if no spot could
// be reserved.
void SpawnRunnerWorkerState::SpawnWorker() {
    WorkerFacade* worker = CreateWorker(0);
    if (worker == nullptr) {
        return;
    }
    PlaceWorker(*worker);
    if (worker->GetWorkerType() != EWorkerType::Worker) {
        worker->GetWorkerController().SetGoalTarget(dynamic_cast<IGoalTarget*>(_stateController.Get()));
    }
    HandRunnerOrders(*worker, {.TargetController = _handlerTarget});
    TellThePathsChanged();
}

const ComponentType<SpawnRunnerWorkerState> spawnRunnerWorkerStateType;

}  // namespace Game
