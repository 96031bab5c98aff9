#pragma once

#include "core/prelude.h"

namespace Game {

/// Declares the strike's rocket signals and binds the rockets' and the aim marks' pools, five each to begin with,
/// copies of `rocket` and `aim` in the level's world, and their manager.
struct FXFireworkRocketManagerInstaller {
    static void Install(DiContainer& container, const Asset<Template>& rocket, const Asset<Template>& aim,
                        SceneObject* parent);
};

}  // namespace Game
