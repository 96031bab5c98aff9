#pragma once

#include "core/prelude.h"
#include "meta/rewards/day.h"

namespace Game {

/// Whether the reward of the current day can be taken. Numbers are data.
enum class EDailyRewardsState { Close = 0, Open = 1 };

/// The saved calendar. Times are whole seconds of the day clock, the trusted time moved into the device's zone, since
/// 1970-01-01 00:00 of that clock.
struct DailyRewardsSettings {
    /// While closed, when the next reward opens; while open, when the open reward became available. A record never
    /// saved reads as far in the past, so that its first check starts the calendar afresh.
    double NextDay = 0;
    double LastOpen = -1;  ///< When a reward was last taken.
    EDay CurrentDay = EDay::Day1;
    EDailyRewardsState State = EDailyRewardsState::Open;

    void Describe(Fields& fields);
};

/// The calendar changed: a day opened, was taken or started again.
struct DailyRewardsUpdatedSignal {};

/// The developer's tools take the reward as the claim button does.
struct DebugDailyRewardsGetChestSignal {};

/// The developer's tools start the calendar again at day 1.
struct DebugDailyRewardsResetChestsSignal {};

}  // namespace Game
