#pragma once

#include <vector>

namespace Engine {
class Fields;
}

namespace Game {

/// One level that the player has completed.
struct LevelCompletedInfo {
    int Number = 0;
    bool IsStar = false;      ///< Earned at least once.
    bool IsHardGems = false;  ///< Earned at least once.

    void Describe(Engine::Fields& fields);
};

/// The saved record of completions: at most one entry a level, in ascending order of number.
struct LevelCompletedSettings {
    std::vector<LevelCompletedInfo> CompletedLevel;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
