#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the hint arrows, two to begin with, copies of `arrow` under the level canvas's "FXArrow", and their manager.
struct FXArrowInstaller {
    static void Install(DiContainer& container, const Asset<Template>& arrow, SceneObject* idleParent);
};

}  // namespace Game
