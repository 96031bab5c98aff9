#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time, in ticks of 100 nanoseconds. Arithmetic stops at `Min` and `Max`, some 14,000 years each way.
///
///     const TimeSpan left = end - Time::UtcNow();
///     Format("{0}h {1:00}m", left.Hours(), left.Minutes());
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Min() { return FromTicks(-MaxTicks); }
    static constexpr TimeSpan Max() { return FromTicks(MaxTicks); }
    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span._ticks = ticks > MaxTicks ? MaxTicks : (ticks < -MaxTicks ? -MaxTicks : ticks);
        return span;
    }
    /// These round to a whole millisecond.
    static constexpr TimeSpan FromMilliseconds(double milliseconds) {
        if (constexpr double Limit = MaxTicks / TicksPerMillisecond; !(milliseconds > -Limit && milliseconds < Limit)) {
            return milliseconds > 0 ? Max() : Min();
        }
        return FromTicks(static_cast<int64_t>(milliseconds + (milliseconds < 0 ? -0.5 : 0.5)) * TicksPerMillisecond);
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// Reads "[-][d.]hh:mm[:ss[.fffffff]]".
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }

    /// The parts that a clock would show; all are negative for a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or a pattern of d, h, m, s and f such as "mm:ss", which shows no sign.
    std::string ToString(std::string_view pattern = {}) const;

    constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// The sum of two still fits in 64 bits.
    static constexpr int64_t MaxTicks = INT64_MAX / 2;

    int64_t _ticks = 0;
};

}  // namespace Engine
