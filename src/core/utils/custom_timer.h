#pragma once

#include "engine/data/time_span.h"

namespace Tvn {

/// Counts up to an interval, again and again; at most one interval is used up by a tick, and the rest carries over.
class CustomTimer {
public:
    explicit CustomTimer(float interval) : Interval(interval) {}
    explicit CustomTimer(Engine::TimeSpan interval) : CustomTimer(FromTimeSpan(interval)) {}

    static float FromTimeSpan(Engine::TimeSpan span) { return static_cast<float>(span.TotalSeconds()); }

    void Reset() { Timer = 0; }
    void Reset(float newInterval) { Reset(0, newInterval); }
    void Reset(float newTimer, float newInterval) {
        Timer = newTimer;
        Interval = newInterval;
    }
    void Reset(float newTimer, Engine::TimeSpan newInterval) { Reset(newTimer, FromTimeSpan(newInterval)); }

    /// Whether the time now passes the interval; reaching it exactly is not enough.
    bool Tick(float delta);
    /// With the scaled time of this frame.
    bool DeltaTick();
    /// With the real time of this frame.
    bool UnscaledDeltaTick();

    float Timer = 0;  ///< Seconds counted since the last expiry.
    float Interval;   ///< Seconds.
};

}  // namespace Tvn
