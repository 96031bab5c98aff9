#pragma once

#include "engine/math/vector.h"

namespace Game {

/// Where a path walker is headed: a scene object that may move or vanish, or a fixed point.
class IPathTarget {
public:
    virtual ~IPathTarget() = default;

    /// The zero position once a target object no longer exists.
    virtual Engine::Vector3 GetPosition() const = 0;
};

}  // namespace Game
