#pragma once

#include "core/prelude.h"

namespace Engine {
class Camera;
}

namespace Game {

class CameraView;

/// The camera of the interface, which shows the HUD above the map.
class InterfaceCamera final : public Component, public IInitializable {
public:
    void Initialize() override;

    /// Its object's camera.
    Engine::Camera* GetCamera() const;
    CameraView& GetView() const;
    /// Fits the view to the screen's shape again.
    void RecalculateOrthoSize();
};

}  // namespace Game
