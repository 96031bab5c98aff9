#pragma once

namespace Game {

/// A level's difficulty record was made, with its time assistance.
struct DifficultyInitializedForLevelSignal {
    int Level = 0;
    int TimeAssist = 0;
};

}  // namespace Game
