#pragma once

#include "engine/math/vector.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Game {

/// Keeps a piece of the level canvas over a point of the map while the camera moves: the canvas covers the screen,
/// the map is seen through the main camera.
class WorldPoint {
public:
    void Set(Engine::SceneObject& piece, Engine::Vector3 point);
    /// Moves the piece again; run it each frame after the camera has moved.
    void Follow() const;

private:
    /// The piece's, found once: a frame's move looks up no component of the piece.
    Engine::RectTransform* _rectangle = nullptr;
    Engine::Vector3 _point;
};

}  // namespace Game
