#include "ui/level/bars/world_point.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Game {

void WorldPoint::Set(Engine::SceneObject& piece, Engine::Vector3 point) {
    _piece = &piece;
    _point = point;
    Follow();
}

void WorldPoint::Follow() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (_piece == nullptr || camera == nullptr) {
        return;
    }
    const Engine::Affine screenToCanvas = Engine::Canvas::GetWorldToScreen(*_piece).Inverse();
    const Engine::Vector2 onCanvas = screenToCanvas.Apply(camera->GetWorldToScreen().Apply(_point.XY()));
    _piece->SetPosition({onCanvas.X, onCanvas.Y, _piece->GetPosition().Z});
}

}  // namespace Game
