#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the two pools of floating labels, fifteen each to begin with, copies of `positive` and `negative` under the
/// level canvas's "FXFloatingResources", and their manager.
struct FXFloatingResourcesInstaller {
    static void Install(DiContainer& container, const Asset<Template>& positive, const Asset<Template>& negative,
                        SceneObject* idleParent);
};

}  // namespace Game
