#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the pool of flying icons, one to begin with, copies of `icon` under the global canvas's "FXWinItems", and
/// their manager.
struct FXFlyingIconManagerInstaller {
    static void Install(DiContainer& container, const Asset<Template>& icon, SceneObject* idleParent);
};

}  // namespace Game
