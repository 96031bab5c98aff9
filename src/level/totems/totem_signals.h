#pragma once

#include "level/vocabulary/level_enums.h"

namespace Game {

/// A totem's state applied its totem: the team's total of that kind grows by `Value`.
struct TotemEffectStartedSignal {
    ETotemType TotemType = ETotemType::Speed;
    float Value = 0;
};

}  // namespace Game
