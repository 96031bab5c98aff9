#pragma once

#include "core/prelude.h"

namespace Game {

/// Binds the start pack's pop, made with its scope.
struct FXStartPackInstaller {
    static void Install(DiContainer& container);
};

}  // namespace Game
