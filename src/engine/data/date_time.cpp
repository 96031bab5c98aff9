/*
 * Converts between a count of ticks and the calendar, and reads and writes dates as text. A
 * `DateTime` holds the ticks of the moment in UTC and, apart from them, a zone offset in minutes.
 * Calendar and clock readings add the offset through `SinceFirstDay`, while comparisons use the
 * ticks alone. Parts given as numbers or text are checked in `DateParts::ToDateTime`, and results
 * of arithmetic are clamped in `FromTicks`.
 */
#include "engine/data/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/data/culture.h"
#include "engine/data/strings.h"
#include "engine/data/time_pattern.h"

namespace Engine {

namespace {

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::chrono::sys_days DayAfterLast = std::chrono::year(10'000) / 1 / 1;
// One tick before the year 10000. `Max` asks for far more and is clamped to this.
constexpr int64_t LastTick = (DayAfterLast - FirstDay).count() * TimeSpan::TicksPerDay - 1;

std::chrono::year_month_day CalendarDayOf(TimeSpan sinceFirstDay) {
    return FirstDay + std::chrono::days(sinceFirstDay.Days());
}

struct DateParts {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    std::optional<DateTime> ToDateTime() const {
        const auto isWithin = [](int value, int min, int max) { return value >= min && value <= max; };
        const std::chrono::year_month_day day = std::chrono::year(Year) / Month / Day;
        // The calendar types of `std::chrono` store narrow numbers, in which a day of 257 could
        // pass for 1, so the ranges are tested too. `ok` catches days such as 30 February.
        if (!isWithin(Year, 1, 9999) || !isWithin(Month, 1, 12) || !isWithin(Day, 1, 31) || !day.ok() ||
            !isWithin(Hour, 0, 23) || !isWithin(Minute, 0, 59) || !isWithin(Second, 0, 59)) {
            return std::nullopt;
        }
        const int64_t days = (std::chrono::sys_days(day) - FirstDay).count();
        // One o'clock on the second day has `days` = 1, which makes (1 * 24 + 1) * 3600 = 90000
        // seconds.
        return DateTime::FromTicks((((days * 24 + Hour) * 60 + Minute) * 60 + Second) * TimeSpan::TicksPerSecond);
    }
};

int ReadZoneOffset(TimeScanner& scanner) {
    scanner.Take(' ');
    if (scanner.IsAtEnd() || scanner.Take('Z')) {
        return 0;
    }
    const bool isBehind = scanner.Take('-');
    if (!isBehind) {
        scanner.Expect('+');
    }
    const int hours = scanner.ReadNumber(2, 2, 14);
    scanner.Take(':');
    // The sign covers hours and minutes together: "-03:30" is -(3 * 60 + 30) = -210, not -150.
    return (hours * 60 + scanner.ReadNumber(0, 2, 59)) * (isBehind ? -1 : 1);
}

std::string ShowDatePart(DateTime time, const PatternToken& token, const Culture& culture) {
    // A literal becomes 0, which no case matches, so a literal "d" is written as it stands and not
    // as the day.
    switch (token.IsLiteral ? 0 : token.Letter) {
        case 'y':
            return token.Show(token.Count <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            return token.Count > 2 ? culture.GetMonthName(time.Month()) : token.Show(time.Month());
        case 'd':
            return token.Show(time.Day());
        case 'H':
            return token.Show(time.Hour());
        case 'h':
            // Twelve-hour clocks have no zero: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24
            // % 12 + 1 = 1.
            return token.Show((time.Hour() + 11) % 12 + 1);
        case 't':
            return time.Hour() < 12 ? "AM" : "PM";
        case 'm':
            return token.Show(time.Minute());
        case 's':
            return token.Show(time.Second());
        case 'f':
        case 'F':
            return token.ShowFraction(time.Ticks());
        case 'z':
            // The sign comes from the whole offset, since one of -30 minutes has no hours to carry
            // it.
            return (time.OffsetMinutes() < 0 ? "-" : "+") +
                   TimeSpan::FromMinutes(time.OffsetMinutes()).ToString("hh:mm");
        default:
            return {token.Letter};
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> time = DateParts{year, month, day, hour, minute, second}.ToDateTime();
    if (!time) {
        throw std::out_of_range(
            Format("There is no {}-{:00}-{:00} {}:{:00}:{:00}", year, month, day, hour, minute, second));
    }
    *this = *time;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    // The result is in UTC. Callers that work in a zone must put the offset back, as `operator+`
    // does with `InZone`.
    time._ticks = std::clamp<int64_t>(ticks, 0, LastTick);
    return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // Without a separator the search gives `npos`, and the whole text counts as the date.
    const size_t dateEnd = std::min(trimmed.find_first_of("T "), trimmed.size());
    const std::string dateText = trimmed.substr(0, dateEnd);
    const std::optional<DateTime> date = TryParseExact(dateText, Contains(dateText, "/") ? "M/d/yyyy" : "yyyy-M-d");
    if (!date || dateEnd == trimmed.size()) {
        return date;
    }
    TimeScanner scanner(std::string_view(trimmed).substr(dateEnd + 1));
    DateTime time = date->AddHours(scanner.ReadNumber(1, 2, 23));
    time += scanner.ReadAfterHours();
    // Up to here the clock was read as if in UTC. The zone has to come last, because it moves the
    // moment and keeps the reading.
    time = time.AssumingZone(ReadZoneOffset(scanner));
    return scanner.HasReadAll() ? std::optional(time) : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // The order must match that of `targets`, as a letter's position picks the field to fill.
    // Fields that the pattern leaves out keep their defaults, the first of January of year 1 at
    // midnight.
    constexpr std::string_view Letters = "yMdHms";
    DateParts parts;
    int* const targets[] = {&parts.Year, &parts.Month, &parts.Day, &parts.Hour, &parts.Minute, &parts.Second};
    TimeScanner scanner(text);
    while (!pattern.empty()) {
        const PatternToken token = PatternToken::TakeFirst(pattern, Letters);
        if (token.IsLiteral) {
            scanner.Expect(token.Letter);
        } else {
            // Two-digit years belong to this century, so "26" under "yy" is 2026. A single letter
            // may still take two digits, which lets "M" read 12.
            const int century = token.Letter == 'y' && token.Count <= 2 ? 2000 : 0;
            *targets[Letters.find(token.Letter)] =
                century + scanner.ReadNumber(token.Count, std::max<size_t>(token.Count, 2));
        }
    }
    return scanner.HasReadAll() ? parts.ToDateTime() : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDayOf(SinceFirstDay()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayOf(SinceFirstDay()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayOf(SinceFirstDay()).day()));
}

int DateTime::DayOfYear() const {
    // Both days are counted from the same first day, so 1 February gives 31 + 1 = 32.
    return SinceFirstDay().Days() - DateTime(Year(), 1, 1).SinceFirstDay().Days() + 1;
}

DayOfWeek DateTime::Weekday() const {
    // `c_encoding` counts from Sunday as 0, as `DayOfWeek` does.
    return static_cast<DayOfWeek>(std::chrono::weekday(CalendarDayOf(SinceFirstDay())).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromTicks(SinceFirstDay().Ticks() % TimeSpan::TicksPerDay);
}

int64_t DateTime::ToUnixSeconds() const {
    // Each count is cut to whole seconds before subtracting, which rounds down even before 1970.
    // Half a second before the epoch gives -1, and `ToUnixMilliseconds` then adds 500 to -1000 for
    // -500.
    return _ticks / TimeSpan::TicksPerSecond - UnixEpoch()._ticks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ToUnixSeconds() * 1000 + TimeOfDay().Milliseconds();
}

DateTime DateTime::InZone(int offsetMinutes) const {
    DateTime time = *this;
    time._offsetMinutes = offsetMinutes;
    return time;
}

DateTime DateTime::AssumingZone(int offsetMinutes) const {
    // A clock at 12:00 in UTC, taken to be at +120, moves back 120 minutes to 10:00 UTC, which
    // reads 12:00 in that zone.
    return AddMinutes(_offsetMinutes - offsetMinutes).InZone(offsetMinutes);
}

std::string DateTime::ToString(std::string_view pattern) const {
    return ToString(pattern, Culture("en-US"));
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    if (pattern.empty()) {
        // The inner calls pass patterns that are not empty, so they do not come back here.
        // Trimming removes the point when no fraction follows it.
        return TrimEnd(ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFF"), ".") + ToString(_offsetMinutes == 0 ? "Z" : "zzz");
    }
    if (pattern == "G") {
        pattern = "MM/dd/yyyy HH:mm:ss";
    }
    std::string text;
    while (!pattern.empty()) {
        text += ShowDatePart(*this, PatternToken::TakeFirst(pattern, "yMdHhtmsfFz"), culture);
    }
    return text;
}

TimeSpan DateTime::SinceFirstDay() const {
    // The sum is clamped, so the span is never negative, and the remainder in `TimeOfDay` relies
    // on that. Near `Min`, a zone behind UTC therefore reads as `Min` itself.
    return AddMinutes(_offsetMinutes) - Min();
}

}  // namespace Engine
