#pragma once

#include "core/prelude.h"

namespace Engine {
class Camera;
}

namespace Game {

/// The camera of the interface, which shows the HUD above the map.
class InterfaceCamera final : public Component {
public:
    /// Its object's camera.
    Engine::Camera* GetCamera() const;
};

}  // namespace Game
