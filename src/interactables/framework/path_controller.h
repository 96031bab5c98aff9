#pragma once

#include <vector>

namespace Game {

class WayPoint;

/// How a level object stands on the way-point graph: attached, it blocks the paths through its way point.
class IPathController {
public:
    virtual ~IPathController() = default;

    virtual void AttachToPath() = 0;
    /// Also announces `InteractableDeattachedSignal`.
    virtual void DetachFromPath() = 0;
    virtual bool CheckWayPoint(const WayPoint* point) const = 0;
    /// Its way points; an object on none gives one null entry.
    virtual std::vector<WayPoint*> GetWayPoints() const = 0;
    /// Detaches, moves to the way point, attaches.
    virtual void SetWayPoint(WayPoint* point) = 0;
};

}  // namespace Game
