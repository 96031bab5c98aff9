#pragma once

#include "core/prelude.h"
#include "fx/common/fx_pool.h"

namespace Engine {
class Image;
}

namespace Game {

class UIGlobalCanvas;

/// An icon of the global interface that rises, swells and flies from one point to another (see
/// `FXFlyingIconManager`).
class FXFlyingIcon final : public Component {
public:
    using Pool = FXPool<UIGlobalCanvas, FXFlyingIcon, Vector3>;

    Engine::Image& GetIconImage() const { return *IconImage; }

    void OnSpawn(Vector3 position);
    void OnDespawn();
    void Construct() override;

private:
    /// The image on the item itself.
    Engine::Image* IconImage = nullptr;
};

}  // namespace Game
