#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the dust clouds, three to begin with, copies of `dust` in the world, and their manager.
struct FXDustInstaller {
    static void Install(DiContainer& container, const Asset<Template>& dust);
};

}  // namespace Game
