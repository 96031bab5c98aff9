#pragma once

#include <cstdint>

#include "engine/data/date_time.h"

namespace Engine {

/// The only source of time for the game, so that a stepped run repeats exactly.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr float MaxScale = 50;
    /// A longer frame counts as this long in scaled time, so that a stall does not make the game leap.
    static constexpr float MaxFrameSeconds = 1.0f / 3;
    /// A frame that plays longer than this at a high scale is played as several logic steps of at most this length, or
    /// of the frame's own length when that is longer, and only the last of them is drawn: a worker's walk, wait or work
    /// still ends within a short step of its time, as it does at a player's pace. At a scale of 1, and below a scale of
    /// six on a 60 Hz screen, a frame is one step.
    static constexpr float MaxStepSeconds = 0.1f;
    /// So that a frame stays cheap at any scale; beyond it the steps grow longer instead.
    static constexpr int MaxStepsPerFrame = 12;

    /// The length of this logic step in seconds, times the scale: the whole frame, or a share of it (see
    /// `MaxStepSeconds`).
    static float Delta();
    static float UnscaledDelta();
    /// Scaled seconds from the start to this frame.
    static double Scaled();
    static double Unscaled();
    /// Seconds since the start; on a device it also advances within a frame.
    static double Real();
    /// Logic steps so far; each runs every phase of a frame, the drawing only in the last step of a real frame.
    static std::int64_t Frame();

    static float GetScale();
    /// From 0 to `MaxScale`; it applies from the next frame.
    static void SetScale(float scale);

    /// The device's clock: milliseconds since 1970-01-01 UTC.
    static std::int64_t UnixMilliseconds();
    /// How far the device's zone is ahead of UTC.
    static int ZoneOffsetMinutes();
    /// The zone's offset outside daylight saving time.
    static int StandardZoneOffsetMinutes();
    static DateTime UtcNow() { return DateTime::FromUnixMilliseconds(UnixMilliseconds()); }
    /// The same moment, read by the calendar and clock of the device's zone.
    static DateTime LocalNow() { return UtcNow().InZone(ZoneOffsetMinutes()); }
};

}  // namespace Engine
