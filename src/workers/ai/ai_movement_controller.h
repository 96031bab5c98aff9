#pragma once

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

namespace Game {

class WayPoint;

/// A worker's walking along the way-point graph, as its AI steps drive it. Movement never changes the depth z.
class IAIMovementController {
public:
    virtual ~IAIMovementController() = default;

    /// Drops the path and the target.
    virtual void Reset() = 0;
    /// A new path from the last way point reached to the target's way point; `inclusive` walks onto the target too.
    virtual void MoveTo(Engine::SceneObject& target, bool inclusive) = 0;
    virtual void MoveTo(Engine::Vector3 target, bool inclusive) = 0;
    /// It has a way point to head for.
    virtual bool IsMoving() const = 0;
    /// The way point it headed for most recently, and the one before; null before it has moved.
    virtual WayPoint* GetLatestWayPoint() const = 0;
    virtual WayPoint* GetPreviousWayPoint() const = 0;
    /// The unit vector of travel in the map plane; zero when it stands.
    virtual Engine::Vector2 GetMoveVector() const = 0;
    /// Set while a staircase or trolley carries it between sub-levels; it then moves even during a pause.
    virtual void SetBetweenSubLevel(bool value) = 0;
    virtual bool IsBetweenSubLevel() const = 0;
};

}  // namespace Game
