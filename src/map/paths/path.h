#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace Game {

class WayPoint;
struct PathStep;

/// The distance in the map's plane, which is what "near" means on the map.
float PlaneDistance(Engine::Vector3 from, Engine::Vector3 to);

/// A way-point search result. It is never changed after the search has built it, so the graph's cache and every
/// holder share it.
struct Path {
    enum class EPathStatus { Ok, NotFound, Blocked };

    EPathStatus PathStatus = EPathStatus::NotFound;
    std::vector<Engine::Vector3> Vector3Points;  ///< The positions of the way points when the path was built.
    std::vector<WayPoint*> WayPoints;            ///< From the start to the end; none when not found.

    /// The sum of the plane distances between the points; the largest float when that is not positive, so that a
    /// path with no length never wins a choice by length. One point alone has length 0.
    float Length() const;
    bool OnPath(const WayPoint* point) const;
    /// The way points on it that block a worker: occupied, not by a worker home, and not an open teleport.
    int CountBlockedPoints() const;
    /// The same, leaving out its end, where the object that it leads to may hold its own way point.
    int CountBlockedPointsBeforeEnd() const;
    /// The dotted preview, from the end back toward the start, a dot every `step` units; the dots turn white once
    /// they have passed an occupied way point. Past open teleports the dots are left out.
    std::vector<PathStep> GetSteppedPathFull(float step) const;
    /// The dots from the end back to the first occupied way point before the last two.
    std::vector<Engine::Vector3> GetSteppedPathToBlocker(float step) const;

private:
    int CountActiveTeleports() const;
    /// The first point before `before`, going back, that lies at least `step` from `from` in the plane; -1 if none.
    int FindBackAtLeast(Engine::Vector3 from, int before, float step) const;
};

using PathPtr = std::shared_ptr<const Path>;

/// How a point of a path preview is drawn.
enum class EPathStepType { Green, White };

/// A point of a path preview.
struct PathStep {
    Engine::Vector3 Position;
    EPathStepType Type = EPathStepType::Green;
};

}  // namespace Game
