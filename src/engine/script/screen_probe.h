#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"

namespace Engine {

class Camera;
class SceneObject;

/// Tells how objects appear at this moment, be they in the UI or in the world. Everything is in screen pixels.
class ScreenProbe {
public:
    ScreenProbe();

    /// What its own graphic, collider or renderer takes of the screen, or else what those beneath it take.
    std::optional<Rect> GetArea(SceneObject& object) const;
    std::optional<Vector2> FindTapPoint(SceneObject& object, const Rect& area) const;
    static std::string GetText(const SceneObject& object);

private:
    std::optional<Rect> GetOwnArea(SceneObject& object) const;

    std::vector<Camera*> _cameras;
};

}  // namespace Engine
