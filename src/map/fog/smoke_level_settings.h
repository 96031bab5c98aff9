#pragma once

#include "core/prelude.h"
#include "map/fog/smoke_type.h"

namespace Game {

class LightSystem;

/// Placed in a level to choose its cover outright.
class SmokeLevelSettings final : public Component {
public:
    ESmokeType LevelSmokeType = ESmokeType::NightBackground;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    Inject<LightSystem> _lightSystem;
};

}  // namespace Game
