#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/time_span.h"

namespace Engine {

class Culture;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment from the year 1 to 9999, with the zone whose calendar and clock it is read by: UTC unless told otherwise.
///
///     const DateTime start = DateTime::TryParseExact("24-12-2026", "dd-MM-yyyy").value_or(DateTime::Min());
///     const bool isOver = Time::UtcNow() > start.AddDays(7);
///     Format("{0:dd MMMM yyyy HH:mm}", Time::LocalNow());
///
/// Comparing and subtracting look at the moment alone. Arithmetic stops at `Min` and `Max`.
class DateTime {
public:
    /// `Min`.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` when the calendar has no such day or the clock no such time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Min() { return {}; }
    static DateTime Max() { return FromTicks(INT64_MAX); }
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// Ticks count from `Min`.
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    /// Reads "2026-12-24" or "12/24/2026", then perhaps a time after "T" or a space, and "Z" or an offset.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// The pattern may use y, M, d, H, m and s, as numbers.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    TimeSpan TimeOfDay() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    int64_t Ticks() const { return _ticks; }
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    int OffsetMinutes() const { return _offsetMinutes; }
    /// The same moment in a zone that is so far ahead of UTC.
    DateTime InZone(int offsetMinutes) const;
    DateTime ToUtc() const { return InZone(0); }
    /// The moment at which that zone's clocks show what this one's do.
    DateTime AssumingZone(int offsetMinutes) const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

    /// With no pattern ISO 8601, "2026-12-24T18:30:00.25Z", which is also its form in a field. "G" is
    /// "MM/dd/yyyy HH:mm:ss". Patterns know yy, yyyy, M, MM, MMMM, d, H, h, tt, m, s, f, F and zzz.
    std::string ToString(std::string_view pattern = {}) const;
    /// With the culture's names of the months in place of English ones.
    std::string ToString(std::string_view pattern, const Culture& culture) const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()).InZone(_offsetMinutes); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    /// How far the zone's clock has gone since the first day began.
    TimeSpan SinceFirstDay() const;

    int64_t _ticks = 0;
    int _offsetMinutes = 0;
};

}  // namespace Engine
