/*
 * Finds a worker's home building and judges whether the way between the two is open. GetStatus
 * turns both ends into way point indices and searches the graph between them when they differ.
 */
#include "workers/handlers/worker_home_path.h"

#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/worker_facade.h"

namespace Game {

IWorkerProviderBuilding* WorkerHomePath::FindHome(const IBuildingManager& buildings, const WorkerFacade& worker) {
    return buildings.GetBuildingForWorkerType(worker.GetWorkerType(), ESubLevelType::Main);
}

Path::EPathStatus WorkerHomePath::GetStatus(const IBuildingManager& buildings, IPathGraph& graph,
                                            const WorkerFacade& worker) {
    const IWorkerProviderBuilding* home = FindHome(buildings, worker);
    if (!home || !home->GetSceneObject()) {
        return Path::EPathStatus::NotFound;
    }
    const int homeIndex = graph.GetWayPointIndex(*home->GetSceneObject());
    const WayPoint* latest = worker.GetWorkerMovementController().GetLatestWayPoint();
    // The way point last headed for wins, since a walking worker may be between two points; before
    // its first walk there is none and the graph is asked instead.
    const WayPoint* standing = latest ? latest : graph.GetWorkerWayPoint(worker.Object());
    const int workerIndex = standing ? graph.GetWayPointIndex(*standing) : -1;
    if (homeIndex == workerIndex) {
        return Path::EPathStatus::Ok;
    }
    if (homeIndex < 0 || workerIndex < 0) {
        return Path::EPathStatus::NotFound;
    }
    const PathPtr path = graph.SearchPath(homeIndex, workerIndex, false);
    // One blocked point on the path is enough for Blocked.
    return path->CountBlockedPoints() > 0 ? Path::EPathStatus::Blocked : Path::EPathStatus::Ok;
}

}  // namespace Game
