#pragma once

#include "core/prelude.h"

namespace Game {

/// Declares `CancelTaskSignal` and binds the cancel marks, five to begin with, copies of `marker` under the level
/// canvas's "FXCancelTasks", and their manager.
struct FXCancelTaskInstaller {
    static void Install(DiContainer& container, const Asset<Template>& marker, SceneObject* idleParent);
};

}  // namespace Game
