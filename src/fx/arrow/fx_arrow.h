#pragma once

#include "core/prelude.h"
#include "fx/common/fx_pool.h"
#include "ui/level/bars/world_point.h"

namespace Engine {
class Image;
}

namespace Game {

class UIGameCanvas;

/// The hint arrow on the level canvas, held over a point of the map while the camera moves.
class FXArrow final : public Component {
public:
    using Pool = FXPool<UIGameCanvas, FXArrow>;

    Engine::Image& GetImage() const { return *_image; }
    Vector3 GetPoint() const { return _point; }
    /// Over this point of the map from now on.
    void SetPoint(Vector3 point);

    void OnDespawn();
    void Construct() override;
    void OnLateUpdate() override { _position.Follow(); }

private:
    Engine::Image* _image = nullptr;
    Vector3 _point;
    WorldPoint _position;
};

}  // namespace Game
