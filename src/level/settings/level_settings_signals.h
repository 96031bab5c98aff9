#pragma once

namespace Game {

struct LevelSettings;

/// A level's settings record has arrived and is now the current one. The record is the manager's, filled anew by each
/// delivery.
struct LevelSettingsInitializedSignal {
    const Game::LevelSettings* LevelSettings = nullptr;
};

/// The current level was changed outside play, as by a cloud save.
struct LevelSettingsUpdatedSignal {
    int Level = 0;
};

/// The player has reached another level of the main sequence.
struct LevelProgressSignal {
    int LevelNumber = 0;
};

}  // namespace Game
