/*
 * Holds one walk as a path, a target and an index into the path's way points. Both `SetTarget`
 * forms find a path and hand it to `Begin`, which replaces the whole walk. Only `Reset` records
 * where a walk was heading, so it has to come before the next target for that to be its start.
 */
#include "map/paths/path_seeker.h"

#include "engine/scene/scene_object.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path_target.h"
#include "map/paths/way_point.h"

namespace Game {

PathSeeker::PathSeeker(IPathGraph& pathGraph, const SceneObject& walker)
    : _pathGraph(&pathGraph), _transform(&walker) {}

void PathSeeker::SetTarget(SceneObject& target, bool inclusive) {
    WayPoint* end = _pathGraph->GetWayPoint(target);
    // The way point the object is attached to takes precedence over the one nearest its position.
    if (end == nullptr) {
        end = _pathGraph->GetWayPoint(target.GetPosition());
    }
    const WayPoint* start = GetStartWayPoint();
    const int startIndex = start != nullptr ? _pathGraph->GetWayPointIndex(start->Object()) : -1;
    const int endIndex = end != nullptr ? _pathGraph->GetWayPointIndex(end->Object()) : -1;
    Begin(_pathGraph->SearchPath(startIndex, endIndex, false), std::make_unique<PathTargetSceneObject>(target),
          inclusive);
}

void PathSeeker::SetTarget(Vector3 target, bool inclusive) {
    const Vector3 start = _lastWayPoint != nullptr ? _lastWayPoint->Object().GetPosition() : _transform->GetPosition();
    Begin(_pathGraph->SearchPath(start, target, false), std::make_unique<PathTargetVector3>(target), inclusive);
}

void PathSeeker::Reset() {
    // This must come before the path and index are cleared, as it reads both. After a finished
    // walk it gives null, and the next one starts from the walker's position.
    _lastWayPoint = GetCurrentWayPoint();
    _target.reset();
    _path.reset();
    _index = 0;
}

WayPoint* PathSeeker::GetCurrentWayPoint() const {
    if (_path == nullptr) {
        return nullptr;
    }
    // The size is made signed before 1 is taken off, so an empty path gives 0 or -1 and ends at
    // once. Four way points give indices 0 to 3 when inclusive, otherwise 0 to 2.
    const int walked = static_cast<int>(_path->WayPoints.size()) - 1 + (_inclusive ? 1 : 0);
    return _index < walked ? _path->WayPoints[_index] : nullptr;
}

WayPoint* PathSeeker::GetWayPoint() const {
    return _pathGraph->GetWayPoint(_transform->GetPosition());
}

WayPoint* PathSeeker::GetStartWayPoint() const {
    return _lastWayPoint != nullptr ? _lastWayPoint : GetWayPoint();
}

void PathSeeker::Begin(PathPtr path, std::unique_ptr<IPathTarget> target, bool inclusive) {
    _path = std::move(path);
    _target = std::move(target);
    _inclusive = inclusive;
    _index = 0;
}

}  // namespace Game
