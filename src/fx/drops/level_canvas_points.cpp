/*
 * Converts points between the map, as the main camera sees it, and a canvas, with the screen as
 * the common step. The two conversions run the same chain in opposite directions, and each asks
 * for the main camera afresh, so a result holds only for the camera's place at that moment.
 * Converted points have a depth of 0.
 */
#include "fx/drops/level_canvas_points.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Game::LevelCanvasPoints {

Engine::Vector3 MapToCanvas(const Engine::SceneObject& canvas, Engine::Vector3 mapPoint) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return {mapPoint.X, mapPoint.Y, 0};
    }
    const Engine::Vector2 screen = camera->WorldToScreen(mapPoint);
    const Engine::Vector2 point = Engine::Canvas::GetWorldToScreen(canvas).Inverse().Apply(screen);
    return {point.X, point.Y, 0};
}

Engine::Vector3 CanvasToMap(const Engine::SceneObject& canvas, Engine::Vector3 canvasPoint) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        // The point comes back whole, depth included, whereas MapToCanvas flattens its point to
        // depth 0 even without a camera.
        return canvasPoint;
    }
    const Engine::Vector2 screen = Engine::Canvas::GetWorldToScreen(canvas).Apply(canvasPoint.XY());
    const Engine::Vector2 point = camera->ScreenToWorld(screen);
    return {point.X, point.Y, 0};
}

Engine::Vector3 ViewCentre() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return {};
    }
    const Engine::Vector3 position = camera->Object().GetPosition();
    return {position.X, position.Y, 0};
}

}  // namespace Game::LevelCanvasPoints
