#pragma once

#include <chrono>
#include <cstdint>

#include "engine/runtime/runtime.h"

namespace Engine {

/// Keeps the time that `Time` reports. In a headless run every reading follows from the frames stepped so far.
class Clock final : public Subsystem {
public:
    Clock();

    /// Splits a frame that took `realSeconds` into logic steps, and answers how many; `BeginStep` begins each.
    int SplitFrame(double realSeconds);
    void BeginStep();
    /// Time goes by without a frame; scaled time stands still.
    void PassTime(double realSeconds) { _unscaledSeconds += realSeconds; }
    /// Whether another fixed step is due in this frame.
    bool TakeFixedStep();

    /// Sets the wall clock, which goes on from there.
    void SetWallClock(std::int64_t unixMilliseconds);
    /// The zone's offset now and its offset outside daylight saving time.
    void SetZoneOffset(int minutes, int standardMinutes) {
        _zoneOffsetMinutes = minutes;
        _standardZoneOffsetMinutes = standardMinutes;
    }

private:
    friend class Time;

    double GetRealSeconds() const;
    std::int64_t GetUnshiftedWallClock() const;

    bool _isStepped = Runtime::Options().IsHeadless;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::int64_t _wallClockShift = 0;
    int _zoneOffsetMinutes = 0;
    int _standardZoneOffsetMinutes = 0;
    std::int64_t _frame = 0;
    float _scale = 1;
    double _stepRealSeconds = 0;
    float _stepScaledSeconds = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    double _scaledSeconds = 0;
    double _unscaledSeconds = 0;
    double _fixedSeconds = 0;
};

}  // namespace Engine
