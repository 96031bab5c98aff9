#pragma once

#include <vector>

namespace Engine {
class Fields;
}

namespace Game {

/// What a finished attempt at a level was. Stored as a number: never renumber.
struct LevelDifficultyPassFlags {
    enum Value : int { None = 0, Star = 1, BoostUsed = 2, Victory = 4 };
};

/// One finished attempt at a level.
struct LevelDifficultyPassRecord {
    int Flags = LevelDifficultyPassFlags::None;
    int LevelTime = 0;  ///< Seconds played.
    int UserTime = 0;   ///< The good players' seconds.
    int BoostUsed = 0;  ///< Boosters, bonuses and extra times used.

    bool Has(LevelDifficultyPassFlags::Value flag) const { return (Flags & flag) != 0; }
    void Describe(Engine::Fields& fields);
};

/// The saved difficulty of one level: its time assistance, fixed when it is first entered, and the attempts at it.
struct LevelDifficultyData {
    int TimeAssistLevel = 1;                         ///< Which of the level's full times the timer uses.
    std::vector<LevelDifficultyPassRecord> Records;  ///< Oldest first.

    int GetFailCount() const;
    bool IsBoostUsed() const;
    int GetBoostUsedCount() const;
    bool IsFailed() const { return GetFailCount() > 0; }

    void Describe(Engine::Fields& fields);
};

/// When the player first started a level; the random drops of the map read it.
struct LevelTimeFirstStart {
    int Level = -1;
    double FirstStartTime = 0;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
