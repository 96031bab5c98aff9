#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the pool of the additional-worker icons, one to begin with, copies of `icon` under the level canvas's
/// "FXBoosters", and the manager of their shows.
struct FXAdditionalWorkerInstaller {
    static void Install(DiContainer& container, const Asset<Template>& icon, SceneObject* idleParent);
};

}  // namespace Game
