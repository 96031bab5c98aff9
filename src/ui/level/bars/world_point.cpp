/*
 * Keeps a UI rectangle over a world point: Set stores both, and each Follow projects the point
 * again through the main camera into the parent's local space.
 */
#include "ui/level/bars/world_point.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Game {

void WorldPoint::Set(Engine::SceneObject& piece, Engine::Vector3 point) {
    _rectangle = &Engine::RectTransform::Of(piece);
    _point = point;
    Follow();
}

void WorldPoint::Follow() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Before the first Set, or without a main camera, nothing moves.
    if (_rectangle == nullptr || camera == nullptr) {
        return;
    }
    if (Engine::RectTransform* parent = _rectangle->GetParent()) {
        _rectangle->SetAnchoredPosition(parent->ScreenToLocal(camera->WorldToScreen(_point)));
    }
}

}  // namespace Game
