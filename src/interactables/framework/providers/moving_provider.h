#pragma once

#include "engine/math/vector.h"

namespace Game {

/// A level object that moves along the map on its own, such as a cart or a creature that wanders, and that a spawner
/// or a launcher can send off to a point.
class IMovingProvider {
public:
    virtual ~IMovingProvider() = default;

    /// The designer chose it for the lesson on moving objects.
    virtual bool IsTutorial() const = 0;
    /// Sends it to the world point; one that flies tells its launcher when it has landed.
    virtual void SetTargetPoint(Engine::Vector3 point) = 0;
};

}  // namespace Game
