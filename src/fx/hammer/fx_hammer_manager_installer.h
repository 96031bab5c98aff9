#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the bonus hammers, five to begin with, copies of `hammer` under `idleParent`, and their manager. The hammer
/// stands in the world over the object it strikes, so that it turns and moves with the map.
struct FXHammerManagerInstaller {
    static void Install(DiContainer& container, const Asset<Template>& hammer, SceneObject* idleParent);
};

}  // namespace Game
