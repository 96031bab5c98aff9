#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the building-upgrade show, made with its scope.
struct FXUpgradeBuildingInstaller {
    static void Install(DiContainer& container);
};

}  // namespace Game
