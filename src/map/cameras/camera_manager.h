#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/cameras/i_camera_manager.h"

namespace Game {

class InterfaceCamera;
class MainCamera;

/// Keeps the map's and the interface's cameras together, and fits both again whenever the screen changes size.
class CameraManager final : public Service, public ICameraManager, public ITickable {
public:
    void SetCameraPosition(Engine::Vector2 position) override;
    void Tick() override;

private:
    Inject<InterfaceCamera> _hudCamera;
    Inject<MainCamera> _mainCamera;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace Game
