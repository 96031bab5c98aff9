#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the auras of boosted objects, played from `aura` through the level's effect player.
struct FXBoosterAuraInstaller {
    static void Install(DiContainer& container, const Asset<Template>& aura);
};

}  // namespace Game
