#pragma once

#include "engine/math/vector.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// The level canvas covers the screen while the map is seen through the main camera, so effects that join a map
/// object and a HUD counter go through the screen. Without a main camera both worlds are taken as one.
namespace LevelCanvasPoints {

Engine::Vector3 MapToCanvas(const Engine::SceneObject& canvas, Engine::Vector3 mapPoint);
Engine::Vector3 CanvasToMap(const Engine::SceneObject& canvas, Engine::Vector3 canvasPoint);
/// Where the main camera looks; the origin without one.
Engine::Vector3 ViewCentre();

}  // namespace LevelCanvasPoints

}  // namespace Game
