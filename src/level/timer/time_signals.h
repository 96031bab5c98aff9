#pragma once

namespace Game {

/// The time fell below the gold threshold: the star is lost unless time is added.
struct GoldTimeoutSignal {};
struct GoldTimeRestoreSignal {};
/// The time fell below 15 s.
struct ThirtySecondTimeoutSignal {};
struct ThirtySecondTimeRestoreSignal {};
/// Time was added after the time-out.
struct BronzeTimeRestoreSignal {};
/// The time is up.
struct TimeoutSignal {};
/// The level's full time is set and the countdown starts from it.
struct TimeManagerInitializedSignal {};
/// Nothing sends it yet; the HUD listens.
struct AdditionalTimeAddedSignal {};

struct LevelTimerStopSignal {
    bool IsStop = false;
};

/// Extra time that comes in with an animation: bought, watched for, or collected on the map.
struct IncreaseLevelTimeSignal {
    float Value = 0;  ///< Seconds.
    bool LogAnalytics = false;
};

}  // namespace Game
