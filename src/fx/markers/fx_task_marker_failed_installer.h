#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the marks over objects whose tap made no task, five to begin with, copies of `marker` in the world, and
/// their manager.
struct FXTaskMarkerFailedInstaller {
    static void Install(DiContainer& container, const Asset<Template>& marker);
};

}  // namespace Game
