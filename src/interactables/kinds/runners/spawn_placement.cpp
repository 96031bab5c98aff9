/*
 * Moves a worker to the spawn point if there is one, else to the first neighbour of the object's
 * first way point; if that chain breaks anywhere, the worker stays where it is.
 */
#include "interactables/kinds/runners/spawn_placement.h"

#include "engine/scene/scene_object.h"
#include "interactables/framework/path_controller.h"
#include "map/paths/way_point.h"
#include "workers/worker_facade.h"

namespace Game {

void PlaceBesideObject(WorkerFacade& worker, const WayPoint* spawnPoint, const IPathController& object) {
    if (spawnPoint != nullptr) {
        worker.Object().SetPosition(spawnPoint->Object().GetPosition());
        return;
    }
    const std::vector<WayPoint*> own = object.GetWayPoints();
    if (own.empty() || own.front() == nullptr || own.front()->ConnectedWayPoints.empty()) {
        return;
    }
    worker.Object().SetPosition(own.front()->ConnectedWayPoints.front()->Object().GetPosition());
}

}  // namespace Game
