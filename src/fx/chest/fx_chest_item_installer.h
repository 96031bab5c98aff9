#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the pool of chest cards, three to begin with, copies of `card` under the global canvas's "FXChest", and
/// `FXChestItemManager`, made at once.
struct FXChestItemInstaller {
    static void Install(DiContainer& container, const Asset<Template>& card, SceneObject* idleParent);
};

}  // namespace Game
