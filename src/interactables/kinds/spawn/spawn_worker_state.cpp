/*
 * Turns entering the state, or finishing an interaction with it, into a call of the virtual
 * `SpawnWorker()`, so a subclass can change the spawn without touching its timing. The spawn makes
 * the worker, briefs it by worker type, places it, registers it if asked, derives its sub-level
 * and fires `PathChangedSignal`. When no worker is made it stops at once and fires nothing. The
 * remaining methods are the steps that the variants share.
 */
#include "interactables/kinds/spawn/spawn_worker_state.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/path_controller.h"
#include "interactables/homes/worker_building.h"
#include "interactables/kinds/spawn/spawn_placement.h"
#include "level/goals/goal_target.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/way_point.h"
#include "map/workers/i_worker_manager.h"
#include "workers/i_worker_controller.h"
#include "workers/orders/citizen_home.h"
#include "workers/orders/runner_orders.h"
#include "workers/worker_facade.h"

namespace Game {

void SpawnWorkerState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("WorkerTemplate", WorkerTemplate);
    fields("SpawnPoint", SpawnPoint);
    fields("SpawnOnEnter", SpawnOnEnter);
    fields("IsRegisterWorker", IsRegisterWorker);
    fields("ToNextStateAfterSpawn", ToNextStateAfterSpawn);
    fields("WorkerIndex", WorkerIndex);
    fields("HomeTarget", HomeTarget);
}

void SpawnWorkerState::Enter() {
    BaseState::Enter();
    if (!SpawnOnEnter) {
        return;
    }
    SpawnWorker();
    // Moving on comes last because `NextState()` can leave this state while its `Enter()` is still
    // running. It does not depend on the spawn's success: `SpawnWorker()` reports nothing back.
    if (ToNextStateAfterSpawn) {
        _stateController->NextState();
    }
}

void SpawnWorkerState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
    // Mirrors the test in `Enter()`, so an entry followed by one interaction gives one worker and
    // not two.
    if (!SpawnOnEnter) {
        SpawnWorker();
    }
}

void SpawnWorkerState::SpawnWorker() {
    WorkerFacade* worker = CreateWorker(WorkerIndex);
    if (worker == nullptr) {
        return;
    }
    if (worker->GetWorkerType() == EWorkerType::Worker) {
        JoinTheCrew(*worker);
    } else {
        IWorkerController& controller = worker->GetWorkerController();
        // The cast gives null when the state controller is not a goal target, and that null is
        // handed on as it is.
        controller.SetGoalTarget(dynamic_cast<IGoalTarget*>(_stateController.Get()));
        auto* citizen = dynamic_cast<ICitizenHome*>(&controller);
        if (worker->GetWorkerType() == EWorkerType::Citizen && citizen != nullptr && HomeTarget != nullptr) {
            citizen->SetHomeTarget(HomeTarget);
        }
    }
    // Must come before `SetSubLevelFromPosition()`, which reads the worker's position; in the
    // other order the sub-level would follow from where the worker stood before it was placed.
    PlaceWorker(*worker);
    if (IsRegisterWorker) {
        _workerManager->RegisterWorker(*worker);
    }
    SetSubLevelFromPosition(*worker);
    TellThePathsChanged();
}

WorkerFacade* SpawnWorkerState::CreateWorker(int workerIndex) const {
    if (!WorkerTemplate) {
        Log::TraceErrorFormat(GameLogTag::Level, &Object(), "SpawnWorkerState {0}: WorkerTemplate is not set",
                              Object().GetPath());
        return nullptr;
    }
    return _workerManager->CreateWorker(*WorkerTemplate, workerIndex);
}

void SpawnWorkerState::JoinTheCrew(WorkerFacade& worker) const {
    _workerManager->RegisterWorker(worker);
    // The home is looked up on the main sub-level, whatever sub-level this object is on. If there
    // is none, or it is not a `WorkerBuilding`, the worker stays registered but no home adopts it.
    auto* home = dynamic_cast<WorkerBuilding*>(
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main));
    if (home != nullptr) {
        home->CreatedWorker(worker);
        home->WorkerEnter(worker);
    }
}

void SpawnWorkerState::PlaceWorker(WorkerFacade& worker) const {
    PlaceBesideObject(worker, SpawnPoint, *_pathController);
}

void SpawnWorkerState::SetSubLevelFromPosition(WorkerFacade& worker) {
    const Vector3 position = worker.Object().GetPosition();
    worker.SetSubLevelType(SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y));
}

// A worker whose controller takes no runner orders is not removed: it stays where it was placed,
// and the caller carries on to the path change.
void SpawnWorkerState::HandRunnerOrders(WorkerFacade& worker, const RunnerOrders& orders) const {
    auto* runner = dynamic_cast<IRunnerOrdersTaker*>(&worker.GetWorkerController());
    if (runner == nullptr) {
        Log::TraceErrorFormat(GameLogTag::Level, &Object(), "{0}: the worker template {1} makes no runner",
                              Object().GetPath(), worker.Object().GetName());
        return;
    }
    runner->TakeOrders(orders);
}

void SpawnWorkerState::TellThePathsChanged() const {
    _signalBus->Fire(PathChangedSignal{});
}

const ComponentType<SpawnWorkerState> spawnWorkerStateType;

}  // namespace Game
