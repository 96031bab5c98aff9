#pragma once

#include "engine/math/vector.h"

namespace Game {

/// What windows ask of the canvas they are drawn on.
class ICanvas {
public:
    virtual ~ICanvas() = default;

    /// In reference units: as wide as the screen allows at the reference height.
    virtual Engine::Vector2 GetCanvasSize() const = 0;
    /// Screen pixels to one reference unit, on each axis.
    virtual Engine::Vector2 GetCanvasScale() const = 0;
};

}  // namespace Game
