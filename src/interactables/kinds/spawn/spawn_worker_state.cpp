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
#include "level/goals/goal_target.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/way_point.h"
#include "map/workers/i_worker_manager.h"
#include "workers/citizens/citizen_controller.h"
#include "workers/i_worker_controller.h"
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
    if (ToNextStateAfterSpawn) {
        _stateController->NextState();
    }
}

void SpawnWorkerState::OnInteractionFinished(int multiplier) {
    BaseState::OnInteractionFinished(multiplier);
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
        worker->GetWorkerController().SetGoalTarget(dynamic_cast<IGoalTarget*>(_stateController.Get()));
        if (auto* citizen = dynamic_cast<CitizenController*>(&worker->GetWorkerController())) {
            citizen->SetHomeTarget(HomeTarget);
        }
    }
    PlaceWorker(*worker);
    if (IsRegisterWorker) {
        _workerManager->RegisterWorker(*worker);
    }
    const Vector3 position = worker->Object().GetPosition();
    worker->SetSubLevelType(SubLevelManager::GetSubLevelTypeForObject(position.X, position.Y));
    _signalBus->Fire(PathChangedSignal{});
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
    auto* home = dynamic_cast<WorkerBuilding*>(
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main));
    if (home != nullptr) {
        home->CreatedWorker(worker);
        home->WorkerEnter(worker);
    }
}

void SpawnWorkerState::PlaceWorker(WorkerFacade& worker) const {
    if (SpawnPoint != nullptr) {
        worker.Object().SetPosition(SpawnPoint->Object().GetPosition());
        return;
    }
    const std::vector<WayPoint*> own = _pathController->GetWayPoints();
    if (own.empty() || own.front() == nullptr || own.front()->ConnectedWayPoints.empty()) {
        return;
    }
    worker.Object().SetPosition(own.front()->ConnectedWayPoints.front()->Object().GetPosition());
}

const ComponentType<SpawnWorkerState> spawnWorkerStateType;

}  // namespace Game
