#pragma once

#include "meta/chests/chest_types.h"

namespace Game {

/// A chest window or the daily rewards opened a chest.
struct ChestOpenSignal {
    EChestType ChestType = EChestType::StarChest;
};

/// A chest was taken.
struct ChestGetSignal {
    EChestType ChestType = EChestType::StarChest;
};

}  // namespace Game
