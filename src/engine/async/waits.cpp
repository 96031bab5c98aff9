#include "engine/async/waits.h"

#include "engine/runtime/time.h"

namespace Engine {

namespace {

/// Frame lengths are floats, so their sum may fall a hair short of a round number.
constexpr double WaitTolerance = 1e-5;

}  // namespace

void Seconds::BeginWait() {
    _start = Time::Scaled();
}

bool Seconds::IsDone() const {
    return Time::Scaled() - _start >= _seconds - WaitTolerance;
}

std::optional<double> Seconds::GetSecondsLeft() const {
    const float scale = Time::GetScale();
    if (scale <= 0) {
        return std::nullopt;
    }
    return (_start + _seconds - Time::Scaled()) / scale;
}

void RealSeconds::BeginWait() {
    _start = Time::Unscaled();
}

bool RealSeconds::IsDone() const {
    return Time::Unscaled() - _start >= _seconds - WaitTolerance;
}

std::optional<double> RealSeconds::GetSecondsLeft() const {
    return _start + _seconds - Time::Unscaled();
}

}  // namespace Engine
