#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/runtime/runtime.h"

namespace Engine {

class Graphic;
class SceneObject;

/// Knows the running graphics, and which of them lie under a point. The game asks through `Ui`.
class Raycaster final : public Subsystem {
public:
    void Add(Graphic& graphic) { _graphics.push_back(&graphic); }
    void Remove(Graphic& graphic) { std::erase(_graphics, &graphic); }

    /// The topmost first.
    std::vector<SceneObject*> Cast(Vector2 screenPoint) const;
    /// The first of `Cast`, or null.
    SceneObject* CastTopmost(Vector2 screenPoint) const;

private:
    std::vector<SceneObject*> Cast(Vector2 screenPoint, size_t most) const;

    std::vector<Graphic*> _graphics;
};

}  // namespace Engine
