/*
 * Runs the countdown from the full time to the hidden time and reports crossings through signals.
 * The level settings are taken at Initialize or from their signal, and both ways end in
 * SetFullTime, which resets the time and the fail flags. A counted Tick lowers the time and hands
 * the earlier value to CheckThresholds, which raises a flag with its signal; RestoreThresholds
 * clears it with the opposite signal once added time is above the threshold. The flags keep a
 * crossing from being reported twice, and IsStar and GetStars read them rather than the time.
 */
#include "level/timer/time_manager.h"

#include <algorithm>

#include "config/challenge/challenge_manager.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/numbers.h"
#include "engine/runtime/time.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "level/timer/time_signals.h"
#include "level/timer/timer_sounds.h"
#include "map/resources/i_resource_manager.h"
#include "save/save_manager.h"

namespace Game {

namespace {

constexpr float GoldThreshold = 31;
constexpr float SilverThreshold = 15;

int RoundToInt(double value) {
    return static_cast<int>(RoundHalfToEven(value));
}

}  // namespace

void TimeManager::Construct() {
    _hiddenTime = _restoreSettings->HiddenTime;
}

void TimeManager::Initialize() {
    _signalBus->Subscribe(this, &TimeManager::OnLevelSettingsInitialized);
    _signalBus->Subscribe(this, &TimeManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &TimeManager::OnLevelTimerStop);
    // The settings may have been ready before this subscribed, and their signal would then be
    // missed.
    if (_levelSettingsManager->IsInitialized()) {
        SetFullTime(_levelSettingsManager->GetLevelSettings());
    }
}

void TimeManager::Dispose() {
    _signalBus->Unsubscribe(this, &TimeManager::OnLevelSettingsInitialized);
    _signalBus->Unsubscribe(this, &TimeManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &TimeManager::OnLevelTimerStop);
    _sounds->StopWarning();
}

// Setting the full time

void TimeManager::OnLevelSettingsInitialized(const LevelSettingsInitializedSignal& signal) {
    SetFullTime(*signal.LevelSettings);
}

void TimeManager::SetFullTime(const LevelSettings& settings) {
    const int level = _levelSettingsManager->GetCurrentLevel();
    ChooseFullTime(settings, level);
    _failGoldTime = false;
    _failThirtySecondTime = false;
    _failBronzeTime = false;
    _time = _fullTime;
    _realTime = 0;
    _userTime = _fullTime;
    _initialized = true;
    _currentLevel = level;
    _signalBus->Fire(TimeManagerInitializedSignal{});
}

void TimeManager::ChooseFullTime(const LevelSettings& settings, int level) {
    _difficultyManager->EnsureDifficultySettingsInitialized(level);
    float fullTime = static_cast<float>(
        DifficultyManager::GetTimeWithAssist(settings.FullTime, _difficultyManager->GetTimeAssist(level)));
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // A restart never gets less time than an earlier attempt, even after the assistance dropped.
    const LevelTimeSettings saved = storage.GetLastLeveltimeSettings();
    // With 130 saved and 120 computed for the same level, 130 is used and saved again. A record of
    // another level is ignored and overwritten.
    if (saved.Level == level) {
        fullTime = std::max(saved.Time, fullTime);
    }
    storage.SetLastLeveltimeSettings(LevelTimeSettings{level, fullTime});
    // Set before the challenge branch, because ChooseChallengeTime falls back to this value. The
    // challenge time is chosen after the save, so it is not stored.
    _fullTime = fullTime;
    SetThresholds();
    if (storage.GetTypeLevel() == ELevelType::Random) {
        _fullTime = ChooseChallengeTime(settings);
        SetThresholds();
    }
}

float TimeManager::ChooseChallengeTime(const LevelSettings& settings) {
    const auto challengeTime = static_cast<float>(settings.ChallengeTime);
    if (challengeTime <= 0) {
        // A time of nothing would lose the level at its start.
        Log::TraceWarningFormat(GameLogTag::Level,
                                "ChallengeManager: Level {0} has no challenge time and keeps its own",
                                settings.Level + 1);
        return _fullTime;
    }
    const int serialNumber =
        _saveManager->GetActiveStorage().GetChallengeLevelSerialNumber(Configs::Get().Version.MajorVersion());
    float time = 0;
    // A time found here is used as it is; the bonus and the cut below apply only when none is
    // found.
    if (_challengeManager->GetChallengeTime(challengeTime, serialNumber, time)) {
        return time;
    }
    time = challengeTime;
    if (serialNumber < 6) {
        time *= 1.1f;
    } else if (serialNumber <= 10) {
        time *= 1.05f;
    }
    // The cut is measured on the base time but taken after the bonus. With a base of 100 and a
    // decrease of 15, challenge 5 gets 110 - 10 = 100, challenge 10 gets 105 - 10 = 95 and
    // challenge 15 gets 90.
    if (serialNumber % 5 == 0) {
        time -= std::min(_settings->ChallengeLevelDecrease, challengeTime * 0.1f);
    }
    Log::Trace(GameLogTag::Level, "ChallengeManager: ChallengeTime set by default");
    return time;
}

// Staying a second below the full time keeps a short level from starting under a threshold. At 20
// s gold is 19 and silver 15; at 10 s both are 9, so both are lost in the same tick.
void TimeManager::SetThresholds() {
    _goldTime = std::min(_fullTime - 1, GoldThreshold);
    _silverTime = std::min(_fullTime - 1, SilverThreshold);
}

// The countdown

bool TimeManager::IsCounting() const {
    return !_isStop && _time > _hiddenTime && !_pauseManager->IsPaused() &&
           _gameManager->GetCurrentState() == GameState::Gameplay && _time < NoCountdownTime;
}

void TimeManager::Tick() {
    if (!IsCounting()) {
        return;
    }
    const float timeBefore = _time;
    _time = timeBefore - Time::Delta();
    _realTime += Time::Delta();
    CheckThresholds(timeBefore);
}

// Gold and silver are judged by the time before the tick, so they are reported one tick after the
// countdown crosses them. The time-out is judged by the new time.
void TimeManager::CheckThresholds(float timeBefore) {
    if (timeBefore < _silverTime && !_failThirtySecondTime) {
        _signalBus->Fire(ThirtySecondTimeoutSignal{});
        _failThirtySecondTime = true;
    }
    if (timeBefore < _goldTime && !_failGoldTime) {
        _signalBus->Fire(GoldTimeoutSignal{});
        _failGoldTime = true;
    }
    // The countdown rests once it reaches the hidden time, so the time-out must come there too.
    if (_time <= _hiddenTime && !_failBronzeTime) {
        _signalBus->Fire(TimeoutSignal{});
        _sounds->StopWarning();
        _sounds->PlayTimeout();
        _failBronzeTime = true;
    }
    // Without the playing check the loop would start over on each counted tick.
    if (_time > _hiddenTime && timeBefore < _silverTime && !_sounds->IsWarningPlaying()) {
        _sounds->StartWarning();
    }
}

void TimeManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::Victory) {
        _sounds->StopWarning();
    }
}

void TimeManager::OnLevelTimerStop(const LevelTimerStopSignal& signal) {
    _isStop = signal.IsStop;
}

// Changing the time

void TimeManager::IncreaseTime(float time) {
    // The user total takes the amount as given, while the countdown ignores a negative one: -5
    // lowers _userTime and leaves _time alone.
    _userTime += time;
    _time += std::max(time, 0.0f);
    RestoreThresholds();
}

void TimeManager::IncreaseTime(EResourceType resourceType) {
    _time += GetResourcePriceInTime(resourceType);
    if (_time > _fullTime) {
        _time = _fullTime;
        return;
    }
    RestoreThresholds();
}

// A flag is cleared only when the time is strictly above its threshold. From 5 s, adding 20 with
// gold at 31 and silver at 15 wins back silver but not gold, so GetStars goes from 1 to 2.
void TimeManager::RestoreThresholds() {
    if (_failGoldTime && _time > _goldTime) {
        _signalBus->Fire(GoldTimeRestoreSignal{});
        _failGoldTime = false;
    }
    if (_failThirtySecondTime && _time > _silverTime) {
        _signalBus->Fire(ThirtySecondTimeRestoreSignal{});
        _failThirtySecondTime = false;
    }
    if (_failBronzeTime && _time > _hiddenTime) {
        _signalBus->Fire(BronzeTimeRestoreSignal{});
        _failBronzeTime = false;
    }
}

void TimeManager::DecreaseTime(float time) {
    _time = _time > 0 ? _time - time : 0;
}

// Sends no signal itself: thresholds that are now passed are reported by the next counted tick,
// and flags already raised stay up.
void TimeManager::SetTime(float time) {
    _time = std::max(time, 0.0f);
}

// Questions

int TimeManager::GetRestTime() const {
    if (_time > NoCountdownTime) {
        return StaticTimeMaxValue;
    }
    // Half to even turns 2.5 into 2 and 3.5 into 4. Between zero and a negative hidden time this
    // gives 0 while the countdown still runs.
    return _time < 0 ? 0 : RoundToInt(_time);
}

int TimeManager::GetRestTimeWithResources() const {
    return GetRestTimeWithResources(_resourceManager->GetStack());
}

int TimeManager::GetRestTimeWithResources(const ResourceStacks& stock) const {
    if (_time > NoCountdownTime) {
        return StaticTimeMaxValue;
    }
    // Starts from the raw time, so a negative remainder uses up part of the stock: -0.5 s with two
    // units at 3 s gives 5.5, rounded to 6.
    float time = _time;
    for (const ResourceStack& stack : stock) {
        time += static_cast<float>(stack.ResourceCount) * GetResourcePriceInTime(stack.ResourceType);
    }
    return std::max(0, RoundToInt(time));
}

int TimeManager::GetRestTimeToStar() const {
    return _time > NoCountdownTime ? StaticTimeMaxValue : RoundToInt(_time - _goldTime);
}

int TimeManager::GetRestTimeToStarWithResources() const {
    if (_time > NoCountdownTime) {
        return StaticTimeMaxValue;
    }
    return RoundToInt(static_cast<float>(GetRestTimeWithResources()) - _goldTime);
}

float TimeManager::GetResourcePriceInTime(EResourceType resourceType) const {
    const std::vector<ResourceTimePair>& pairs = _restoreSettings->ResourceTimePairs;
    const auto found = std::ranges::find(pairs, resourceType, &ResourceTimePair::Type);
    return found == pairs.end() ? _restoreSettings->DefaultTime : found->Time;
}

bool TimeManager::IsStar() const {
    return _time < NoCountdownTime && !_failGoldTime;
}

bool TimeManager::IsStarWithResources() const {
    const int restTime = GetRestTimeWithResources();
    // A level without a countdown yields StaticTimeMaxValue, which fails the first test, so it has
    // no star here either.
    return restTime <= static_cast<int>(NoCountdownTime) - 1 && static_cast<float>(restTime) > _goldTime;
}

int TimeManager::GetStars() const {
    // Silver is tested first, since its threshold is never above gold and the gold flag is
    // normally up by then too.
    if (_failThirtySecondTime) {
        return 1;
    }
    return _failGoldTime ? 2 : 3;
}

float TimeManager::GetProgress() const {
    // Added time may exceed the full time, and the clamp then holds the result at 0. Below zero it
    // passes 1 slightly: -1 s of 100 gives 1.01.
    return std::max(0.0f, 1 - _time / _fullTime);
}

float TimeManager::GetGoldRelativePosition() const {
    // On the same scale as GetProgress: gold at 31 of 124 s lies at 0.75.
    return 1 - _goldTime / _fullTime;
}

float TimeManager::GetSilverRelativePosition() const {
    return 1 - 0.5f * _goldTime / _fullTime;
}

float TimeManager::GetPredictionRestoreTime(EResourceType resourceType) const {
    return GetResourcePriceInTime(resourceType) / _fullTime;
}

bool TimeManager::IsEmitTimeLimitReached(bool isAbTest) const {
    if (!isAbTest) {
        return _emittedTime > 0;
    }
    // The limit is rounded to whole tens: a share of 0.2 of 120 s is 24 s, so 2.4 becomes 2 and
    // the limit is 20.
    const float tens = _settings->MaxPlatrformEmitTimeInPercent * _fullTime / 10;
    const double limit = 10 * RoundHalfToEven(tens);
    return _emittedTime >= limit;
}

}  // namespace Game
