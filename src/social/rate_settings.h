#pragma once

namespace Game {

/// When the rate prompt may first appear: from a level on, and after which chest.
struct RateSettings {
    /// The names are data: the rate patch writes them.
    enum class Trigger { StarChest, LevelChest };

    Trigger ChestTrigger = Trigger::LevelChest;
    int Level = 30;
};

}  // namespace Game
