#pragma once

#include "engine/math/vector.h"

namespace Game {

/// Where the items of a timed event appear from the object.
class IEventItemProvider {
public:
    virtual ~IEventItemProvider() = default;

    virtual Engine::Vector3 GetEventItemSpawnPosition() const = 0;
};

}  // namespace Game
