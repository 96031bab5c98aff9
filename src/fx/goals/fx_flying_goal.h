#pragma once

#include <string>

#include "core/prelude.h"
#include "fx/common/fx_pool.h"

namespace Engine {
class Image;
}

namespace Game {

class IUIIconLocator;
class UIGameCanvas;

/// A copy of a goal's icon that flies from a level object into the goal's item of the HUD.
class FXFlyingGoal final : public Component {
public:
    using Pool = FXPool<UIGameCanvas, FXFlyingGoal, Vector3, std::string>;

    /// Shows the goal icon of that name at `position` of the level canvas, opaque and at its own size.
    void Spawned(Vector3 position, const std::string& iconName);
    void Despawned();

    Engine::Image& GetImage() const { return *_image; }

    void OnSpawn(Vector3 position, std::string iconName) { Spawned(position, iconName); }
    void OnDespawn() { Despawned(); }
    void Construct() override;

private:
    Engine::Image* _image = nullptr;

    Inject<IUIIconLocator> _uiIconLocator;
};

}  // namespace Game
