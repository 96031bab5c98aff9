#pragma once

namespace Game {

struct LevelSettings;

/// A level's settings record has arrived and is now the current one. It stays valid until the next of these.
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
