#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the pool of like marks, one to begin with, copies of `like` under the global canvas's "FXWinItems", and
/// their manager.
struct FXLikeManagerInstaller {
    static void Install(DiContainer& container, const Asset<Template>& like, SceneObject* idleParent);
};

}  // namespace Game
