#include "ui/level/bars/world_point.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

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
    Engine::RectTransform& rectangle = Engine::RectTransform::Of(*_piece);
    if (Engine::RectTransform* parent = rectangle.GetParent()) {
        rectangle.SetAnchoredPosition(parent->ScreenToLocal(camera->WorldToScreen(_point)));
    }
}

}  // namespace Game
