#pragma once

#include <cstdint>

#include "engine/data/date_time.h"

namespace Torvane {

/// The day and week clock of the watch history.
struct TimeUtils {
    /// 1970-01-01 00:00:00.
    static Engine::DateTime GetOriginTime() { return Engine::DateTime::UnixEpoch(); }
    /// Whole seconds from the origin, rounded down.
    static int64_t ConvertToUnixTimestamp(Engine::DateTime date);
    static Engine::DateTime ConvertFromUnixTimestamp(int64_t timestamp);
    /// The midnight of the date's calendar day as the date's own zone reads it, in seconds from the origin.
    static int64_t DayNumber(Engine::DateTime date);
    /// Whether `currentDate` is on or after the Monday that follows `stateDate`: weeks begin on Monday.
    static bool IsNewWeek(Engine::DateTime stateDate, Engine::DateTime currentDate);
};

}  // namespace Torvane
