#pragma once

#include "engine/math/vector.h"

namespace Game {

/// The fog of war: lit circles cut into a cover over the map. A level without circles is lit everywhere.
class ILightSystem {
public:
    virtual ~ILightSystem() = default;

    /// Adds a lit circle and fires `LightSystemUpdated`.
    virtual void RegisterLight(Engine::Vector2 center, float radius) = 0;
    /// Strictly inside some circle, or no circle at all.
    virtual bool IsPointLighted(Engine::Vector2 point) const = 0;
};

}  // namespace Game
