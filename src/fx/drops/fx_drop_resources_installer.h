#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the pool of flying resource icons, ten to begin with, copies of `item` under the level canvas's
/// "FXDroppableResources", and the manager of their flights.
struct FXDropResourcesInstaller {
    static void Install(DiContainer& container, const Asset<Template>& item, SceneObject* idleParent);
};

}  // namespace Game
