/*
 * Turns engine dates into whole Unix seconds and uses the midnights of calendar days to tell when
 * a Monday-based week has ended.
 */
#include "ads/module/state/time_utils.h"

namespace Torvane {

int64_t TimeUtils::ConvertToUnixTimestamp(Engine::DateTime date) {
    const int64_t ticks = (date - GetOriginTime()).Ticks();
    const int64_t perSecond = Engine::TimeSpan::TicksPerSecond;
    // Integer division truncates towards zero, so negative spans are rounded up in size first:
    // half a second before the origin gives -1, not 0.
    return ticks >= 0 ? ticks / perSecond : -((-ticks + perSecond - 1) / perSecond);
}

Engine::DateTime TimeUtils::ConvertFromUnixTimestamp(int64_t timestamp) {
    return Engine::DateTime::FromUnixSeconds(timestamp);
}

int64_t TimeUtils::DayNumber(Engine::DateTime date) {
    return ConvertToUnixTimestamp(Engine::DateTime(date.Year(), date.Month(), date.Day()));
}

bool TimeUtils::IsNewWeek(Engine::DateTime stateDate, Engine::DateTime currentDate) {
    const int weekday = static_cast<int>(stateDate.Weekday());
    // With Sunday as 0, a Wednesday (3) gives 5 days; a Monday gives 0, made a full week below.
    int daysToMonday = (8 - weekday) % 7;
    if (daysToMonday == 0) {
        daysToMonday = 7;
    }
    constexpr int64_t SecondsPerDay = 24 * 60 * 60;
    return DayNumber(currentDate) >= DayNumber(stateDate) + daysToMonday * SecondsPerDay;
}

}  // namespace Torvane
