/*
 * Drops switching buildings from the bot's targets unless one more crossing would help; targets of
 * other kinds pass through in their order. For each such building, Filter asks IsOpeningTheWay to
 * try the other waiting targets, and that hands each pair of way points to IsBarredOnlyBy for a
 * path search. No state is kept between calls, so the answer follows the map as it stands.
 */
#include "devtools/bot/selection/switching_filter.h"

#include "engine/scene/scene_object.h"
#include "interactables/kinds/taps/switching_building.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"

namespace Game {

std::vector<IInteractableTarget*> SwitchingFilter::Filter(DiContainer& level,
                                                          const std::vector<IInteractableTarget*>& targets) {
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        const auto* building = dynamic_cast<const SwitchingBuilding*>(target);
        if (building == nullptr || IsOpeningTheWay(level, *building, targets)) {
            kept.push_back(target);
        }
    }
    return kept;
}

bool SwitchingFilter::IsOpeningTheWay(DiContainer& level, const SwitchingBuilding& building,
                                      const std::vector<IInteractableTarget*>& targets) {
    IPathGraph& graph = level.Resolve<IPathGraph>();
    const IWorkerProviderBuilding* home =
        level.Resolve<IBuildingManager>().GetBuildingForWorkerType(building.GetWorkerType(), ESubLevelType::Main);
    const WayPoint* place = graph.GetWayPoint(building.Object());
    // Without a home or a way point no path can be judged, so the building is dropped.
    if (home == nullptr || home->GetSceneObject() == nullptr || place == nullptr) {
        return false;
    }
    const int homePoint = graph.GetWayPointIndex(*home->GetSceneObject());
    for (const IInteractableTarget* target : targets) {
        const SceneObject* object = target->GetSceneObject();
        // Only a target that is interactable but not available counts as waiting; an available one
        // needs no crossing.
        if (target == &building || object == nullptr || !target->IsInteractable() || target->IsAvailable()) {
            continue;
        }
        if (IsBarredOnlyBy(graph, graph.GetWayPointIndex(*object), homePoint, *place)) {
            return true;
        }
    }
    return false;
}

bool SwitchingFilter::IsBarredOnlyBy(IPathGraph& graph, int start, int end, const WayPoint& place) {
    // A negative index means there is no way point to search from or to.
    if (start < 0 || end < 0) {
        return false;
    }
    const PathPtr path = graph.SearchPath(start, end, false);
    if (path->PathStatus != Path::EPathStatus::Blocked) {
        return false;
    }
    // Both ends are skipped, as the target and the home stand there: of four points, only 1 and 2
    // are checked. Writing index + 1 keeps an empty path from wrapping the unsigned size.
    for (size_t index = 1; index + 1 < path->WayPoints.size(); ++index) {
        const WayPoint* point = path->WayPoints[index];
        if (point != &place && point->GetSceneObjectsCount() > 0) {
            return false;
        }
    }
    return true;
}

}  // namespace Game
