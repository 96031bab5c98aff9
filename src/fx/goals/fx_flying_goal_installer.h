#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the pool of flying goal icons, two to begin with, copies of `goal` under the level canvas's "FXFlyingGoals",
/// and the manager of their flights.
struct FXFlyingGoalInstaller {
    static void Install(DiContainer& container, const Asset<Template>& goal, SceneObject* idleParent);
};

}  // namespace Game
