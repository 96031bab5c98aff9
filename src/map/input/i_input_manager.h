#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// The level's pointer, touch or mouse, as AI steps, the pre-game state, the bot and the ground taps read it. The
/// manager itself turns presses into the input signals.
class IInputManager {
public:
    virtual ~IInputManager() = default;

    /// The pointer's point on the map, through the main camera.
    virtual Engine::Vector3 GetPointerPosition() const = 0;
    virtual bool IsPointerDown() const = 0;
    /// The filter lets the object, or an object it lies in, be picked.
    virtual bool IsObjectAllowed(const Engine::SceneObject& object) const = 0;
    virtual bool IsPointerOverUI() const = 0;
    /// Only these objects and their children can be picked; none lifts the filter.
    virtual void SetFilters(std::vector<Engine::SceneObject*> filters) = 0;
};

}  // namespace Game
