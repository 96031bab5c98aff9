/*
 * Translates workers and scene objects into way-point indices and answers small questions about a
 * worker's state. A worker's movement controller is the first source for its place, and its
 * position in the scene is the fallback.
 */
#include "map/workers/worker_way_point.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "map/paths/i_path_graph.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/worker.h"

namespace Game {

namespace {

// `IWorker` does not expose movement, so the object is asked at run time whether it is also an
// `IAIFacade`. The `const_cast` is needed because `dynamic_cast` cannot drop const. Callers must
// handle null.
IAIMovementController* MovementOf(const IWorker& worker) {
    auto* facade = dynamic_cast<IAIFacade*>(const_cast<IWorker*>(&worker));
    return facade != nullptr ? &facade->GetMovementController() : nullptr;
}

}  // namespace

int GetWorkerWayPointIndex(const IPathGraph& graph, const IWorker& worker) {
    if (const IAIMovementController* movement = MovementOf(worker)) {
        if (const WayPoint* reached = movement->GetLatestWayPoint()) {
            const int index = graph.GetWayPointIndex(*reached);
            // A reached way point that this graph does not know falls through to the search by
            // position.
            if (index != -1) {
                return index;
            }
        }
    }
    const SceneObject* object = worker.GetSceneObject();
    if (object == nullptr) {
        return -1;
    }
    const WayPoint* nearest = graph.GetWayPoint(object->GetPosition());
    return nearest != nullptr ? graph.GetWayPointIndex(*nearest) : -1;
}

int GetObjectWayPointIndex(const IPathGraph& graph, const SceneObject* object) {
    return object != nullptr ? graph.GetWayPointIndex(*object) : -1;
}

bool IsWorkerBusy(const IWorker& worker) {
    return EWorkerStateExtention::IsBusy(worker.GetWorkerState());
}

bool IsWorkerBetweenSubLevels(const IWorker& worker) {
    const IAIMovementController* movement = MovementOf(worker);
    return movement != nullptr && movement->IsBetweenSubLevel();
}

bool HasEnergyDrink(const IWorker& worker) {
    return std::ranges::any_of(worker.GetAllSpeedMultipliers(), [](const WorkerSpeedMultiplier& multiplier) {
        return multiplier.type == WorkerSpeedMultiplierType::Movement &&
               multiplier.id == WorkerSpeedMultiplierIds::EnergyDrink;
    });
}

}  // namespace Game
