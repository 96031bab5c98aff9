#pragma once

#include "meta/rewards/chest_set.h"

namespace Game {

/// What the chest of a level holds, as the level-chest window shows it.
struct LevelChestSet {
    std::vector<ChestSetItem> ChestSetItems;
};

}  // namespace Game
