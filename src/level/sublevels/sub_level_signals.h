#pragma once

#include "level/vocabulary/level_enums.h"

namespace Game {

/// Another sub-level of the map is shown.
struct SubLevelChangedSignal {
    ESubLevelType SubLevelType = ESubLevelType::Main;
};

}  // namespace Game
