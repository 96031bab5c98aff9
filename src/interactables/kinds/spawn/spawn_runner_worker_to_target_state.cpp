/*
 * Replaces the base spawn with a shorter sequence: make the worker, place it, hand it its run,
 * then announce the path change. The spawn here does not read `WorkerIndex`, `IsRegisterWorker` or
 * `HomeTarget`, though the base still describes them.
 */
#include "interactables/kinds/spawn/spawn_runner_worker_to_target_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "workers/orders/runner_orders.h"
#include "workers/worker_facade.h"

namespace Game {

void SpawnRunnerWorkerToTargetState::Describe(Fields& fields) {
    SpawnWorkerState::Describe(fields);
    fields("TargetController", TargetController);
    fields("GoToTargetPoint", GoToTargetPoint);
    fields("TargetPoint", TargetPoint);
    fields("WithGoalEventEnd", WithGoalEventEnd);
}

void SpawnRunnerWorkerToTargetState::SpawnWorker() {
    WorkerFacade* worker = CreateWorker(0);
    if (worker == nullptr) {
        return;
    }
    PlaceWorker(*worker);
    RunnerOrders orders{.TargetController = TargetController, .WithGoalEventEnd = WithGoalEventEnd};
    // Without the flag the orders keep their own default point, so a `TargetPoint` set in the
    // level is ignored.
    if (GoToTargetPoint) {
        orders.GoToTargetPoint = true;
        orders.TargetPoint = TargetPoint;
    }
    HandRunnerOrders(*worker, orders);
    TellThePathsChanged();
}

const ComponentType<SpawnRunnerWorkerToTargetState> spawnRunnerWorkerToTargetStateType;

}  // namespace Game
