#pragma once

#include "core/prelude.h"

namespace Game {

/// The lives' own records. Their names are shared with records of the level, so they keep to this namespace.
namespace Energy {

/// The designer's balance of lives.
struct BalanceSettings {
    int EnergyPerGame = 1;  ///< Lives that one level costs, and lives that one stored pack restores.
    int MaxCount = 5;       ///< The maximum of a player without raises, and the count of a new one.
    float RestTime = 20;    ///< Minutes per restored life.

    float GetRestTimeInSeconds() const { return RestTime * 60; }
    void Describe(Fields& fields);
};

/// The saved lives. Times are seconds of the trusted clock, which run to about 4e9 and need double precision.
struct GameSettings {
    int CurrentCount = 5;
    int CurrentMaxCount = 5;
    double LastInfinityTime = 0;     ///< Seconds of infinite lives left; a window runs while this is above 0.
    double LastRestoreTime = 0;      ///< When `LastInfinityTime` was last brought up to date.
    double LastLifeRestoreTime = 0;  ///< Where the restore timer counts its whole intervals from.

    /// Both times at the seconds of the current minute, a moment early in 1900 on the trusted clock's scale: the first
    /// load counts every interval as elapsed.
    static GameSettings CreateNew();
    void Describe(Fields& fields);
};

}  // namespace Energy

}  // namespace Game
