#pragma once

#include "core/prelude.h"
#include "level/timer/time_settings.h"
#include "level/vocabulary/resource_stack.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

class ChallengeManager;
class DifficultyManager;
class GameManager;
class GamePauseManager;
class IResourceManager;
class ISaveManager;
class LevelSettingsManager;
class TimerSounds;
struct GameStateChangedSignal;
struct LevelSettings;
struct LevelSettingsInitializedSignal;
struct LevelTimerStopSignal;

/// The level's countdown. It takes the full time from the level settings and the time assistance, counts it down in
/// frame time while the level is played, tells when the star thresholds are crossed and when the time is up, and takes
/// extra time that wins the thresholds back.
///
///     if (_timeManager->IsStar()) { ... }
///     _timeManager->IncreaseTime(20);
///
/// A level of 5000 s or more has no countdown.
class TimeManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    using Settings = TimeManagerSettings;

    static constexpr int StaticTimeMaxValue = 9999;
    static constexpr float NoCountdownTime = 5000;

    /// A kind of the level stock with its count.

    bool IsInitialized() const { return _initialized; }
    float GetFullTime() const { return _fullTime; }
    /// Seconds left, rounded half to even; 0 once below zero.
    int GetRestTime() const;
    /// As if the stock were turned into seconds at its time prices.
    int GetRestTimeWithResources() const;
    int GetRestTimeWithResources(const ResourceStacks& stock) const;
    int GetRestTimeToStar() const;
    int GetRestTimeToStarWithResources() const;
    float GetResourcePriceInTime(EResourceType resourceType) const;
    bool IsStar() const;
    bool IsStarWithResources() const;
    /// 3 until the time falls below the gold threshold, 2 until below the silver one, then 1.
    int GetStars() const;
    /// From 0 at the start to 1 when the time is up.
    float GetProgress() const;
    float GetGoldRelativePosition() const;
    float GetSilverRelativePosition() const;
    float GetPredictionRestoreTime(EResourceType resourceType) const;
    int GetPredictedTimeAssist() const { return 0; }
    double GetLevelRealTime() const { return _realTime; }
    int GetUserTime() const { return static_cast<int>(_userTime); }
    int GetPlatformTime() const { return static_cast<int>(_platformTime); }

    /// Unbounded; wins back the thresholds that the new time is above.
    void IncreaseTime(float time);
    /// By the kind's price, but never past the full time.
    void IncreaseTime(EResourceType resourceType);
    void DecreaseTime(float time);
    void SetTime(float time);
    /// One second, which then runs out as usual.
    void SetTimeToZero() { _time = 1; }

    void IncreasePlatformTime(float time) { _platformTime += time; }
    void IncreaseEmittedTime(int time) { _emittedTime += static_cast<float>(time); }
    bool IsEmitTimeLimitReached(bool isAbTest) const;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    void SetFullTime(const LevelSettings& settings);
    /// Sets the full time and its thresholds.
    void ChooseFullTime(const LevelSettings& settings, int level);
    float ChooseChallengeTime(const LevelSettings& settings);
    void SetThresholds();
    bool IsCounting() const;
    void CheckThresholds(float timeBefore);
    void RestoreThresholds();
    void OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnLevelTimerStop(const LevelTimerStopSignal& signal);

    float _fullTime = 0;
    float _time = 0;
    float _goldTime = 0;
    float _silverTime = 0;
    float _hiddenTime = -1;  ///< The level is lost when the time reaches it.
    bool _failGoldTime = false;
    bool _failThirtySecondTime = false;
    bool _failBronzeTime = false;
    bool _isStop = false;
    double _realTime = 0;
    float _userTime = 0;
    float _platformTime = 0;
    float _emittedTime = 0;
    int _currentLevel = 0;
    bool _initialized = false;

    Inject<Settings> _settings;
    Inject<TimeRestoreSettings> _restoreSettings;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<DifficultyManager> _difficultyManager;
    Inject<ChallengeManager> _challengeManager;
    Inject<ISaveManager> _saveManager;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _pauseManager;
    Inject<IResourceManager> _resourceManager;
    Inject<TimerSounds> _sounds;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
