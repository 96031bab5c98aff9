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

/// The booster chest took up a configuration; the home screen's chest button follows it.
struct BoosterChestInitializedSignal {};

}  // namespace Game
