#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the two star pools, one star each to begin with, copies of `star` under the global canvas's "FXWinItems"
/// and "FXWinStar", and `FXWinStarManager`, made at once.
struct FXWinStarInstaller {
    static void Install(DiContainer& container, const Asset<Template>& star, SceneObject* idleParent);
};

}  // namespace Game
