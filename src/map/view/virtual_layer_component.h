#pragma once

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

/// Pins a decoration to the depth of its virtual layer alone, whatever moves it. Its layers step 100 units, where
/// those of the map's entities step 20.
class VirtualLayerComponent final : public Component {
public:
    static constexpr float LayerSize = 100.0f;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    EVirtualLayer _layer = EVirtualLayer::Layer5;
};

}  // namespace Game
