/*
 * Each late update writes the camera's effect from the list of added effects. The list holds plain
 * pointers, so an effect has to be removed before it is destroyed.
 */
#include "map/cameras/camera_effect_view.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/component_type.h"
#include "map/cameras/image_effect_base.h"

namespace Game {

const ComponentType<CameraEffectView> cameraEffectViewType;

void CameraEffectView::AddEffect(ImageEffectBase& effect) {
    _imageEffectBases.push_back(&effect);
}

void CameraEffectView::RemoveEffect(ImageEffectBase& effect) {
    std::erase(_imageEffectBases, &effect);
}

void CameraEffectView::OnLateUpdate() {
    Engine::Camera* camera = GetCamera();
    if (camera == nullptr) {
        return;
    }
    if (_imageEffectBases.empty()) {
        // Without the reset, the last rendered effect would stay on the camera after its removal.
        camera->Effect.reset();
        return;
    }
    for (ImageEffectBase* effect : _imageEffectBases) {
        camera->Effect = effect->Render();
    }
}

}  // namespace Game
