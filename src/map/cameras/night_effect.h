#pragma once

#include "map/cameras/image_effect_base.h"

namespace Game {

class MainCamera;

/// Darkens the map at night; scripted steps change `Brightness`.
class NightEffect final : public ImageEffectBase {
public:
    /// 1 leaves the frame as it is; less darkens it.
    float Brightness = 1;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Material& Render() override;

private:
    Inject<MainCamera> _mainCamera;
};

}  // namespace Game
