/*
 * Applies each move and each change of screen size to the map's and the interface's camera alike,
 * so that the two stay aligned.
 */
#include "map/cameras/camera_manager.h"

#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "map/cameras/camera_effect_view.h"
#include "map/cameras/interface_camera.h"
#include "map/cameras/main_camera.h"

namespace Game {
namespace {

void MoveKeepingDepth(SceneObject& object, Vector2 position) {
    object.SetPosition({position.X, position.Y, object.GetPosition().Z});
}

}  // namespace

void CameraManager::SetCameraPosition(Engine::Vector2 position) {
    MoveKeepingDepth(_mainCamera->GetView()->Object(), position);
    MoveKeepingDepth(_hudCamera->Object(), position);
}

void CameraManager::Tick() {
    // The remembered size starts at 0 by 0, so the first tick with a real screen already fits both
    // cameras; later ticks do nothing until the width or height differs.
    if (Engine::Screen::Width() == _screenWidth && Engine::Screen::Height() == _screenHeight) {
        return;
    }
    _screenWidth = Engine::Screen::Width();
    _screenHeight = Engine::Screen::Height();
    _mainCamera->RecalculateOrthoSize();
    _hudCamera->RecalculateOrthoSize();
}

}  // namespace Game
