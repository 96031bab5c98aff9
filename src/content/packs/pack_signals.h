#pragma once

#include "content/packs/pack_types.h"

namespace Game {

/// A pack's download starts.
struct StartedLoadingLevelPackSignal {
    int Number = 0;
};

/// A pack's download has ended, whether or not it succeeded.
struct LoadedLevelPackSignal {
    int Number = 0;
    double PackDownloadTime = 0;  ///< Milliseconds; 0 after a failure, or when the game was paused meanwhile.
    EPackSource PackSource = EPackSource::Local;
    Game::LevelPackType LevelPackType = LevelPackType::LineLevels;
};

/// The game went to the background while a pack downloaded. The download goes on.
struct QuitLoadingLevelPackSignal {
    double PackDownloadTime = 0;  ///< Milliseconds so far.
    EPackSource PackSource = EPackSource::Local;
};

/// An older bundle pack's files have been deleted from the device.
struct RemovedLevelPackSignal {};

/// The content network in use has been switched.
struct ChangeS3ServerSignal {};

}  // namespace Game
