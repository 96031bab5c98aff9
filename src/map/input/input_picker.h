#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "map/input/input_provider.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Game {

/// Finds the pickable object under a point of the screen.
///
/// What lies right under the point comes first, ordered by input type: objects before workers, or the other way when
/// workers come first. Failing that, a circle around the point is searched, in the opposite order.
class InputPicker {
public:
    /// Whether the filter lets the object be picked.
    using Allowed = std::function<bool(Engine::SceneObject*)>;

    /// None over the interface, over nothing pickable, or when the object is not allowed.
    static Engine::SceneObject* Pick(const Engine::Camera& camera, Engine::Vector2 screenPoint, bool workersFirst,
                                     float radius, const Allowed& isAllowed);

    /// Whether the object's provider answers that input type; false without one.
    static bool IsOfType(const Engine::SceneObject* object, EInputType type);
    static bool IsWorker(const Engine::SceneObject* object) { return IsOfType(object, EInputType::Worker); }
};

}  // namespace Game
