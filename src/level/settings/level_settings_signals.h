#pragma once

namespace Game {

/// The current level was changed outside play, as by a cloud save.
struct LevelSettingsUpdatedSignal {
    int Level = 0;
};

/// The player has reached another level of the main sequence.
struct LevelProgressSignal {
    int LevelNumber = 0;
};

}  // namespace Game
