#pragma once

#include "engine/math/vector.h"

namespace Game {

/// A level object that moves along the map on its own, such as a cart or a creature that wanders, and that a spawner
/// can send off to a point.
class IMovingProvider {
public:
    virtual ~IMovingProvider() = default;

    /// The designer chose it for the lesson on moving objects.
    virtual bool IsTutorial() const = 0;
    /// Sends the object to the point in the world; it tells the level once it gets there.
    virtual void SetTargetPoint(Engine::Vector3 point) = 0;
};

}  // namespace Game
