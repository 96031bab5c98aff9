#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "engine/data/date_time.h"
#include "meta/daily/daily_rewards_settings.h"

namespace Game {

class ISaveManager;
class NetworkTimeManager;
struct ApplicationPauseSignal;
struct DevModeCommandSignal;
struct NetworkTimeReloadedSignal;
struct SaveReloadSignal;

/// The seven-day calendar of daily rewards. The reward of the current day can be taken once; taking it closes the
/// calendar until the next local midnight and moves it on a day, from day 7 back to day 1. A reward left open for a
/// whole day after it opened starts the calendar again at day 1.
///
/// Days are counted on the trusted clock moved into the device's zone, so that setting the device's clock opens
/// nothing early, and until that clock has been trusted once the calendar does nothing at all. Every change fires
/// `DailyRewardsUpdatedSignal`; the record goes into the save with the game's next write.
///
///     if (_dailyRewardsManager->IsUnlocked() && _dailyRewardsManager->TryDayOpened(_dailyRewardsManager->GetDay()))
class DailyRewardsManager final : public Service, public ITickable, public IDisposable {
public:
    using Settings = DailyRewardsSettings;

    /// Seconds between two checks of the day boundary.
    static constexpr float CheckSeconds = 5;
    static constexpr double OneDay = 86400;

    EDay GetDay() const { return _settings.CurrentDay; }
    bool IsOpen() const { return _settings.State == EDailyRewardsState::Open; }
    bool TryDayOpened(EDay day) const { return day == _settings.CurrentDay && IsOpen(); }
    /// The trusted clock has been seen and the player has come far enough.
    bool IsUnlocked() const;
    /// Seconds until the day boundary; negative once it has passed.
    double GetLastTime() const;
    /// The day boundary, on the day clock.
    DateTime GetRestoreTime() const;
    /// The open reward was left for more than a whole day.
    bool IsMissedDay() const { return GetLastTime() < -OneDay; }
    const Settings& GetSettings() const { return _settings; }

    /// Takes the reward of the current day: the calendar closes until the next local midnight and moves on a day.
    void Open();
    /// Starts the calendar again with day 1 open.
    void Reset();
    /// The developer's restore: the current day is open again and its boundary yesterday's midnight.
    void SetRestored();

    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    void InitializeCalendar();
    /// The day clock's midnight `days` days from today.
    void SetNextDay(int days);
    double Now() const;
    void Save();
    void Load();
    void FireUpdated();
    void CheckDay();

    void OnDevModeCommand(const DevModeCommandSignal& signal);
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void OnNetworkTimeReloaded(const NetworkTimeReloadedSignal& signal);

    Settings _settings;
    bool _isInitialize = false;
    Timer _timer{CheckSeconds, -1};

    Inject<int> _unlockLevel{"UnlockLevel"};
    Inject<ISaveManager> _saveManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
