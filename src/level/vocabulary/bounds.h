#pragma once

#include "engine/math/rect.h"

namespace Game {

/// The area a level object covers on the map.
class IBounds {
public:
    virtual ~IBounds() = default;

    virtual Engine::Rect GetBounds() const = 0;
};

}  // namespace Game
