#pragma once

#include <map>
#include <vector>

#include "engine/math/vector.h"
#include "map/paths/path.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class WayPoint;

/// The level's way-point graph. An index is a way point's place in the graph's own order, and of equal candidates the
/// first in that order wins. "Nearest" is the smallest plane distance. A way point with an object attached blocks the
/// paths through it; attaching and detaching fire `PathChangedSignal`.
class IPathGraph {
public:
    virtual ~IPathGraph() = default;

    // Searching. A search never fails: it answers a path whose status says what it found.
    /// Cached by the two ends; `debug` draws the search when a debug drawer is present.
    virtual PathPtr SearchPath(int startIndex, int endIndex, bool debug) = 0;
    /// From the way point nearest each position; `NotFound` on an empty graph.
    virtual PathPtr SearchPath(Engine::Vector3 start, Engine::Vector3 end, bool debug) = 0;
    /// `NotFound` when either way point is not in the graph.
    virtual PathPtr SearchPath(const WayPoint& from, const WayPoint& to, bool debug) = 0;
    /// Without the cache, and with the full test of what blocks.
    virtual PathPtr SearchPathFull(int startIndex, int endIndex, bool debug) = 0;
    virtual PathPtr SearchPathFull(Engine::Vector3 start, Engine::Vector3 end, bool debug) = 0;
    /// An unblocked path links the two way points.
    virtual bool IsPathOk(int startIndex, int endIndex) = 0;

    // Way points. Null when there is none.
    /// The first way point that has the object attached.
    virtual WayPoint* GetWayPoint(const Engine::SceneObject& object) const = 0;
    virtual std::vector<WayPoint*> GetWayPoints(const Engine::SceneObject& object) const = 0;
    virtual WayPoint* GetWayPoint(Engine::Vector3 position) const = 0;
    virtual WayPoint* GetWayPoint(int index) const = 0;
    /// The nearest way point of type `Main`.
    virtual WayPoint* GetMainWayPoint(Engine::Vector3 position) const = 0;
    /// The way point nearest the worker.
    virtual WayPoint* GetWorkerWayPoint(const Engine::SceneObject& worker) const = 0;
    /// The first way point that is the object or has it attached; -1 when none.
    virtual int GetWayPointIndex(const Engine::SceneObject& object) const = 0;
    virtual int GetWayPointIndex(const WayPoint& point) const = 0;
    virtual float AverageDistanceBetweenPoints() const = 0;
    /// Per way point, its weight in the level's deadlock watch.
    virtual const std::map<const WayPoint*, int>& GetWaypointsWeightDictionary() const = 0;

    // Blocking.
    /// Attaches the object to the way point, or detaches it; a change that takes effect fires `PathChangedSignal`.
    virtual void ToggleSceneObjectAttachment(WayPoint& point, Engine::SceneObject& object, bool attach) = 0;
};

}  // namespace Game
