#pragma once

#include "engine/math/vector.h"

namespace Game {

/// Keeps the level's two cameras, the map's and the interface's, together and fitted to the screen.
class ICameraManager {
public:
    virtual ~ICameraManager() = default;

    /// Moves both cameras to the point, each keeping its own depth; a sub-level switch and the level load call it.
    virtual void SetCameraPosition(Engine::Vector2 position) = 0;
};

}  // namespace Game
