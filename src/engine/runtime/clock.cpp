#include "engine/runtime/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/runtime/time.h"

namespace Engine {

namespace {

/// 2027-01-04 12:00 UTC, a Monday.
constexpr std::int64_t SteppedClockStart = 1'799'064'000'000;

int ReadZoneOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

Clock::Clock() : _zoneOffsetMinutes(_isStepped ? 0 : ReadZoneOffsetMinutes()) {}

void Clock::BeginFrame(double realSeconds) {
    ++_frame;
    _unscaledDelta = static_cast<float>(realSeconds);
    _unscaledSeconds += realSeconds;
    _delta = std::min(_unscaledDelta, Time::MaxFrameSeconds) * _scale;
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
