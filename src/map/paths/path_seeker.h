#pragma once

#include <memory>

#include "core/prelude.h"
#include "map/paths/path.h"

namespace Game {

class IPathGraph;
class IPathTarget;
class WayPoint;

/// Turns a walker's target into a path and hands out its way points one after the other. Set a target, walk each
/// frame toward `GetCurrentWayPoint`, call `CompleteWayPoint` on arrival, and stop when there is none. A walk that is
/// not inclusive ends before the target's own way point.
class PathSeeker {
public:
    /// `walker` is the object whose position the walk starts from.
    PathSeeker(IPathGraph& pathGraph, const SceneObject& walker);

    void SetTarget(SceneObject& target, bool inclusive);
    void SetTarget(Vector3 target, bool inclusive);
    /// Drops the walk; the next one starts from the way point that the walker was heading for.
    void Reset();

    /// Null once the walk has ended, or without one.
    WayPoint* GetCurrentWayPoint() const;
    /// The way point nearest the walker.
    WayPoint* GetWayPoint() const;
    void CompleteWayPoint() { ++_index; }

    const PathPtr& GetPath() const { return _path; }
    const IPathTarget* GetTarget() const { return _target.get(); }

private:
    /// Where the next walk starts: where the last one was heading, else the walker's own position.
    WayPoint* GetStartWayPoint() const;
    void Begin(PathPtr path, std::unique_ptr<IPathTarget> target, bool inclusive);

    IPathGraph* _pathGraph;
    const SceneObject* _transform;
    int _index = 0;
    PathPtr _path;
    std::unique_ptr<IPathTarget> _target;
    WayPoint* _lastWayPoint = nullptr;
    bool _inclusive = false;
};

}  // namespace Game
