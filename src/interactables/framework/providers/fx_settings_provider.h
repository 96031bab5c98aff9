#pragma once

#include "engine/math/vector.h"

namespace Game {

/// Where the object's effects play.
class IFXSettingsProvider {
public:
    virtual ~IFXSettingsProvider() = default;

    virtual Engine::Vector3 GetFXPosition() const = 0;
};

}  // namespace Game
