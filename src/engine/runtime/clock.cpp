#include "engine/runtime/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/runtime/time.h"

namespace Engine {

namespace {

/// 2027-01-04 12:00 UTC, a Monday.
constexpr std::int64_t SteppedClockStart = 1'799'064'000'000;

int ReadZoneOffsetMinutes(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

/// Daylight saving time moves the clock forward in one half of the year, in either hemisphere, so the smaller offset
/// of midwinter and midsummer is the standard one.
int ReadStandardZoneOffsetMinutes(std::time_t now) {
    std::tm date{};
    gmtime_r(&now, &date);
    date.tm_mday = 1;
    date.tm_hour = 12;
    date.tm_min = 0;
    date.tm_sec = 0;
    date.tm_mon = 0;
    const std::time_t january = timegm(&date);
    date.tm_mon = 6;
    const std::time_t july = timegm(&date);
    return std::min(ReadZoneOffsetMinutes(january), ReadZoneOffsetMinutes(july));
}

}  // namespace

Clock::Clock()
    : _zoneOffsetMinutes(_isStepped ? 0 : ReadZoneOffsetMinutes(std::time(nullptr))),
      _standardZoneOffsetMinutes(_isStepped ? 0 : ReadStandardZoneOffsetMinutes(std::time(nullptr))) {}

int Clock::SplitFrame(double realSeconds) {
    const float frame = std::min(static_cast<float>(realSeconds), Time::MaxFrameSeconds);
    const float played = frame * _scale;
    // Only the scale splits a frame: a long frame at a player's pace stays one step, as long as it took.
    const float split = std::min(_scale, played / Time::MaxStepSeconds);
    const int steps = std::clamp(static_cast<int>(std::ceil(split)), 1, Time::MaxStepsPerFrame);
    _stepRealSeconds = realSeconds / steps;
    _stepScaledSeconds = played / static_cast<float>(steps);
    return steps;
}

void Clock::BeginStep() {
    ++_frame;
    _unscaledDelta = static_cast<float>(_stepRealSeconds);
    _unscaledSeconds += _stepRealSeconds;
    _delta = _stepScaledSeconds;
    _scaledSeconds += _delta;
}

bool Clock::TakeFixedStep() {
    if (_fixedSeconds + Time::FixedStep > _scaledSeconds) {
        return false;
    }
    _fixedSeconds += Time::FixedStep;
    return true;
}

void Clock::SetWallClock(std::int64_t unixMilliseconds) {
    _wallClockShift = unixMilliseconds - GetUnshiftedWallClock();
}

double Clock::GetRealSeconds() const {
    using namespace std::chrono;
    return _isStepped ? _unscaledSeconds : duration<double>(steady_clock::now() - _start).count();
}

std::int64_t Clock::GetUnshiftedWallClock() const {
    using namespace std::chrono;
    if (_isStepped) {
        return SteppedClockStart + std::llround(_unscaledSeconds * 1000);
    }
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
