#pragma once

namespace Game {

class WayPoint;

/// A level object that walks the way-point graph to a stop by itself, as a creature or an enemy does, and hears when
/// the walk has ended.
class IMovementProvider {
public:
    virtual ~IMovementProvider() = default;

    /// Sets off towards the way point.
    virtual void GoToPoint(WayPoint* wayPoint) = 0;
    /// Has arrived at the way point.
    virtual void CompleteMoving(WayPoint* wayPoint) = 0;
};

}  // namespace Game
