#pragma once

namespace Game {

class WayPoint;

/// A level object that walks the way points by itself, as a creature or an enemy does.
class IMovementProvider {
public:
    virtual ~IMovementProvider() = default;

    /// Sets off towards the way point.
    virtual void GoToPoint(WayPoint& point) = 0;
    /// Has arrived at the way point.
    virtual void CompleteMoving(WayPoint& point) = 0;
};

}  // namespace Game
