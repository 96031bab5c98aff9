/*
 * Replaces the usual worker spawn with one that gives the new worker a rescue target. The worker
 * is created, placed, given its target and only then registered, so whatever reacts to the
 * registration finds it ready; the path change is announced last.
 */
#include "interactables/kinds/spawn/spawn_flooded_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "map/workers/i_worker_manager.h"
#include "workers/i_worker_controller.h"
#include "workers/orders/rescue_target.h"
#include "workers/worker_facade.h"

namespace Game {

void SpawnFloodedState::Describe(Fields& fields) {
    SpawnWorkerState::Describe(fields);
    fields("TargetController", TargetController);
}

void SpawnFloodedState::SpawnWorker() {
    // Every flooded villager looks the same: the look is the template's own.
    WorkerFacade* worker = CreateWorker(0);
    if (worker == nullptr) {
        return;
    }
    if (worker->GetWorkerType() == EWorkerType::Worker) {
        JoinTheCrew(*worker);
    }
    PlaceWorker(*worker);
    // The target goes to the worker's controller, not its facade. A controller that is no
    // `IRescueTarget` is still placed and registered, just without a target.
    if (auto* flooded = dynamic_cast<IRescueTarget*>(&worker->GetWorkerController())) {
        flooded->SetTargetController(TargetController);
    }
    if (IsRegisterWorker) {
        _workerManager->RegisterWorker(*worker);
    }
    SetSubLevelFromPosition(*worker);
    TellThePathsChanged();
}

const ComponentType<SpawnFloodedState> spawnFloodedStateType;

}  // namespace Game
