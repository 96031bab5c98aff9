#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace Game {

class WayPoint;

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
