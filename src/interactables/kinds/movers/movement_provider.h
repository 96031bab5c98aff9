#pragma once

namespace Game {

class WayPoint;

/// What walks a level object along the way-point graph to a stop, and hears when the walk has ended.
class IMovementProvider {
public:
    virtual ~IMovementProvider() = default;

    virtual void GoToPoint(WayPoint* wayPoint) = 0;
    virtual void CompleteMoving(WayPoint* wayPoint) = 0;
};

}  // namespace Game
