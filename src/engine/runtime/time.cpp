/*
 * Answers questions about time by reading the one Clock subsystem, which Runtime::Get makes on
 * first use, so these calls need a Runtime to exist; the scale is the one value written here.
 */
#include "engine/runtime/time.h"

#include <algorithm>

#include "engine/runtime/clock.h"

namespace Engine {

float Time::Delta() {
    return Runtime::Get<Clock>()._delta;
}

float Time::UnscaledDelta() {
    return Runtime::Get<Clock>()._unscaledDelta;
}

double Time::Scaled() {
    return Runtime::Get<Clock>()._scaledSeconds;
}

double Time::Unscaled() {
    return Runtime::Get<Clock>()._unscaledSeconds;
}

double Time::Real() {
    return Runtime::Get<Clock>().GetRealSeconds();
}

std::int64_t Time::Frame() {
    return Runtime::Get<Clock>()._frame;
}

float Time::GetScale() {
    return Runtime::Get<Clock>()._scale;
}

void Time::SetScale(float scale) {
    // Values out of range are clamped, not refused: with a MaxScale of 50, 80 is stored as 50 and
    // -1 as 0.
    Runtime::Get<Clock>()._scale = std::clamp(scale, 0.0f, MaxScale);
}

std::int64_t Time::UnixMilliseconds() {
    const Clock& clock = Runtime::Get<Clock>();
    return clock.GetUnshiftedWallClock() + clock._wallClockShift;
}

int Time::ZoneOffsetMinutes() {
    return Runtime::Get<Clock>()._zoneOffsetMinutes;
}

int Time::StandardZoneOffsetMinutes() {
    return Runtime::Get<Clock>()._standardZoneOffsetMinutes;
}

}  // namespace Engine
