#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the pool of flying resource icons, ten to begin with, copies of `item` under the level canvas's
/// "FXDroppableResources", and the manager of their flights with the quick resources' crate and its swirl.
struct FXDropResourcesInstaller {
    static void Install(DiContainer& container, const Asset<Template>& item, const Asset<Template>& box,
                        const Asset<Template>& swirlImage, SceneObject* idleParent);
};

}  // namespace Game
