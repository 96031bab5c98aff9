#pragma once

#include "engine/math/vector.h"

namespace Game {

/// Where an effect stands, asked again every frame while it plays.
class IPositionProvider {
public:
    virtual ~IPositionProvider() = default;

    virtual Engine::Vector3 GetPosition() const = 0;
};

}  // namespace Game
