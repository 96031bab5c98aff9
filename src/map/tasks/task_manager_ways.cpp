/*
 * Answers the task queue's questions about ways on the map by turning objects, homes and workers
 * into way-point indexes and asking `_pathGraph` about the path between them. The plain checks
 * want a path that is already open. The predictive ones also accept a blocked path when
 * `FindBlocker` or `FindFirstBlocker` names an obstacle that will unblock and `IsClearedSoon`
 * finds a fitting task for it in `_tasks`. Apart from that task list and `_mode`, the answers rest
 * on the graph and the building manager, and nothing here changes the queue.
 */
#include <algorithm>

#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/path_blocked_provider.h"
#include "interactables/kinds/taps/switching_building.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "map/tasks/task_manager.h"
#include "map/tasks/task_target.h"
#include "map/workers/worker_way_point.h"
#include "workers/worker.h"

namespace Game {

int TaskManager::WayPointOf(const ITaskTarget& target) const {
    return GetObjectWayPointIndex(*_pathGraph, target.GetSceneObject());
}

int TaskManager::WayPointOf(const IWorker& worker) const {
    return GetWorkerWayPointIndex(*_pathGraph, worker);
}

// Null when no building houses the worker type on that sublevel, or when the building has no scene
// object; callers treat both as no way.
SceneObject* TaskManager::HomeOf(const ITaskTarget& target, ESubLevelType subLevel) const {
    const IWorkerProviderBuilding* home = _buildingManager->GetBuildingForWorkerType(target.GetWorkerType(), subLevel);
    return home != nullptr ? home->GetSceneObject() : nullptr;
}

// A negative index means no way point was found. Testing both first keeps such an index from
// reaching the graph.
bool TaskManager::IsWayOk(int start, int end) const {
    return start >= 0 && end >= 0 && _pathGraph->IsPathOk(start, end);
}

bool TaskManager::CheckPathAvailable(const ITaskTarget& target, const IWorker* worker) const {
    return worker != nullptr && IsWayOk(WayPointOf(target), WayPointOf(*worker));
}

bool TaskManager::CheckPathAvailable(const ITaskTarget& target) const {
    return CheckWorkerPathHomeAvailable(target);
}

bool TaskManager::CheckWorkerPathHomeAvailable(const ITaskTarget& target) const {
    const SceneObject* home = HomeOf(target, ESubLevelType::Main);
    return home != nullptr && IsWayOk(WayPointOf(target), GetObjectWayPointIndex(*_pathGraph, home));
}

// Unlike `CheckWorkerPathHomeAvailable`, which looks for the home on `Main`, this takes the home
// on the target's own sublevel, so the two can differ for the same target.
bool TaskManager::CheckWorkerPathAvailable(const ITaskTarget& target) const {
    const SceneObject* home = HomeOf(target, target.GetSubLevelType());
    return home != nullptr && IsWayOk(WayPointOf(target), GetObjectWayPointIndex(*_pathGraph, home));
}

// The way starts at `point`, not at the target; the target only decides, by its worker type, which
// home is the other end.
bool TaskManager::CheckPathAvailable(const ITaskTarget& target, const WayPoint& point) const {
    const SceneObject* home = HomeOf(target, ESubLevelType::Main);
    return home != nullptr && IsWayOk(_pathGraph->GetWayPointIndex(point), GetObjectWayPointIndex(*_pathGraph, home));
}

// Keeps the given order and drops null workers. When the target has no way point the result is
// empty.
std::vector<IWorker*> TaskManager::CheckPathAvailable(const ITaskTarget& target,
                                                      const std::vector<IWorker*>& workers) const {
    std::vector<IWorker*> reachable;
    const int start = WayPointOf(target);
    for (IWorker* worker : workers) {
        if (worker == nullptr) {
            continue;
        }
        const int end = WayPointOf(*worker);
        if (start >= 0 && end >= 0 && _pathGraph->SearchPath(start, end, false)->PathStatus == Path::EPathStatus::Ok) {
            reachable.push_back(worker);
        }
    }
    return reachable;
}

// Judges each worker by its own path, so one blocked way does not rule out the others. A worker
// behind an obstacle stays in the list only if that obstacle is the last one on the path and has
// an open task that satisfies `IsClearedSoon`.
std::vector<IWorker*> TaskManager::CheckPathAvailableWithPrediction(const ITaskTarget& target,
                                                                    const std::vector<IWorker*>& workers) const {
    std::vector<IWorker*> reachable;
    const int start = WayPointOf(target);
    for (IWorker* worker : workers) {
        const int end = WayPointOf(*worker);
        if (start < 0 || end < 0) {
            continue;
        }
        const PathPtr path = _pathGraph->SearchPath(start, end, false);
        if (path->PathStatus == Path::EPathStatus::Ok) {
            reachable.push_back(worker);
            continue;
        }
        if (path->PathStatus == Path::EPathStatus::Blocked) {
            const IPathBlockedProvider* blocker = FindBlocker(*path);
            if (blocker != nullptr && blocker->IsPathWillUnblocked() && IsClearedSoon(*blocker, true)) {
                reachable.push_back(worker);
            }
        }
    }
    return reachable;
}

// Filters only for a `SwitchingBuilding`; for any other target the list comes back unchanged,
// without a path search. With two attach places, a worker that reaches just one of them is
// dropped.
std::vector<IWorker*> TaskManager::CheckBlockedPathHome(const ITaskTarget& target,
                                                        const std::vector<IWorker*>& workers) const {
    const auto* switching = dynamic_cast<const SwitchingBuilding*>(&target);
    if (switching == nullptr) {
        return workers;
    }
    // The object changes its place under the task, so whoever takes it over must reach it at either place.
    const std::vector<WayPoint*> places = switching->GetAttachWayPoints();
    std::vector<IWorker*> kept;
    for (IWorker* worker : workers) {
        const int end = WayPointOf(*worker);
        // `all_of` is true for an empty range, so without the `empty()` test a building with no
        // places would keep every worker. A null place becomes -1 and fails the check.
        const bool reachesEvery = !places.empty() && std::ranges::all_of(places, [&](const WayPoint* place) {
            const int start = place != nullptr ? _pathGraph->GetWayPointIndex(*place) : -1;
            return start >= 0 && end >= 0 &&
                   _pathGraph->SearchPath(start, end, false)->PathStatus == Path::EPathStatus::Ok;
        });
        if (reachesEvery) {
            kept.push_back(worker);
        }
    }
    return kept;
}

bool TaskManager::CheckPathAvailableFromBuild(const ITaskTarget& target, const ITaskTarget& home) const {
    const int start = WayPointOf(target);
    const int end = WayPointOf(home);
    if (start < 0 || end < 0) {
        return false;
    }
    const PathPtr path = _pathGraph->SearchPath(start, end, false);
    // Only a blocked path goes on to the obstacle check; any other status is decided here, and of
    // those only `Ok` passes.
    if (path->PathStatus != Path::EPathStatus::Blocked) {
        return path->PathStatus == Path::EPathStatus::Ok;
    }
    // Looks at the first blocker alone, so obstacles after it do not count. Passing `false` means
    // `Multiclick` mode gives no shortcut: the blocker's task itself must be finishing soon.
    const IPathBlockedProvider* blocker = FindFirstBlocker(*path);
    return blocker != nullptr && blocker->IsPathWillUnblocked() && IsClearedSoon(*blocker, false);
}

std::vector<SceneObject*> TaskManager::InnerObstacles(const Path& path) {
    std::vector<SceneObject*> obstacles;
    // The two end points are left out, since what stands there is not in the way: of five points,
    // 1, 2 and 3 are read. Writing `index + 1 < size` instead of `size - 1` avoids unsigned
    // wrap-around on an empty path.
    for (size_t index = 1; index + 1 < path.WayPoints.size(); ++index) {
        const WayPoint* point = path.WayPoints[index];
        if (point == nullptr) {
            continue;
        }
        for (SceneObject* object : point->GetSceneObjects()) {
            obstacles.push_back(object);
        }
    }
    return obstacles;
}

IPathBlockedProvider* TaskManager::BlockerOf(const SceneObject* object) {
    return object != nullptr && !object->IsDestroyed() ? object->GetComponent<IPathBlockedProvider>() : nullptr;
}

IPathBlockedProvider* TaskManager::FindBlocker(const Path& path) {
    // Only an obstacle at the far end of what stands in the way can be waited for: anything behind it stays.
    IPathBlockedProvider* last = nullptr;
    // An obstacle without a provider leaves `last` null and the search goes on, but any object
    // after a found blocker ends it with null. So plain object then blocker gives the blocker,
    // while blocker then plain object gives null.
    for (const SceneObject* object : InnerObstacles(path)) {
        if (last != nullptr) {
            return nullptr;
        }
        last = BlockerOf(object);
    }
    return last;
}

IPathBlockedProvider* TaskManager::FindFirstBlocker(const Path& path) {
    for (const SceneObject* object : InnerObstacles(path)) {
        if (IPathBlockedProvider* blocker = BlockerOf(object)) {
            return blocker;
        }
    }
    return nullptr;
}

// Takes the first task in `_tasks` on the blocker. With `isAnyUnfinishedTask` closed tasks are
// passed over; without it a task matches whatever its status.
bool TaskManager::IsClearedSoon(const IPathBlockedProvider& blocker, bool isAnyUnfinishedTask) const {
    const auto* blockerTarget = dynamic_cast<const ITaskTarget*>(&blocker);
    const auto found = std::ranges::find_if(_tasks, [&](const TaskPtr& task) {
        const ETaskStatus status = task->GetStatus();
        const bool isOpen =
            status != ETaskStatus::Finished && status != ETaskStatus::Cancelled && status != ETaskStatus::Done;
        return task->GetTarget() == blockerTarget && (!isAnyUnfinishedTask || isOpen);
    });
    if (found == _tasks.end()) {
        return false;
    }
    // While taps queue ahead, a task that is coming is as good as one that ends soon.
    return (isAnyUnfinishedTask && _mode == ETaskManagerMode::Multiclick) || IsFinishingSoon(**found);
}

}  // namespace Game
