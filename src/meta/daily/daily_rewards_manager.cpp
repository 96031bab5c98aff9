#include "meta/daily/daily_rewards_manager.h"

#include "content/network/network_signals.h"
#include "content/network/network_time_manager.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"

namespace Game {

// Life cycle

void DailyRewardsManager::Construct() {
    Load();
    _signalBus->Subscribe(this, &DailyRewardsManager::OnDevModeCommand);
    _signalBus->Subscribe(this, &DailyRewardsManager::OnSaveReload);
    _signalBus->Subscribe(this, &DailyRewardsManager::OnApplicationPause);
    // Until it is disposed: every trusted reload checks again for a missed day, and one that is not locks the
    // calendar.
    _signalBus->Subscribe(this, &DailyRewardsManager::OnNetworkTimeReloaded);
    if (_networkTimeManager->IsTrustedTime()) {
        InitializeCalendar();
    }
}

void DailyRewardsManager::Dispose() {
    Save();
    _signalBus->UnsubscribeAll(this);
}

void DailyRewardsManager::InitializeCalendar() {
    _isInitialize = true;
    if (IsMissedDay()) {
        Reset();
    }
    FireUpdated();
}

void DailyRewardsManager::Tick() {
    // A clock that fell back to the device's may have been set by hand; the calendar waits for the trusted one.
    if (!_isInitialize || !_networkTimeManager->IsTrustedTime()) {
        return;
    }
    if (_timer.Tick()) {
        CheckDay();
    }
}

void DailyRewardsManager::CheckDay() {
    const double lastTime = GetLastTime();
    if (IsOpen()) {
        // A reset puts the boundary at yesterday's midnight, so an open day 1 is reset again at every check.
        if (lastTime < -OneDay) {
            Reset();
        }
        return;
    }
    if (lastTime <= 0 && lastTime >= -OneDay) {
        _settings.State = EDailyRewardsState::Open;
        FireUpdated();
    }
}

// Questions

bool DailyRewardsManager::IsUnlocked() const {
    return _isInitialize && _networkTimeManager->IsTrustedTime() &&
           _saveManager->GetActiveStorage().GetCurrentLevel() >= *_unlockLevel;
}

double DailyRewardsManager::GetLastTime() const {
    return _settings.NextDay - Now();
}

DateTime DailyRewardsManager::GetRestoreTime() const {
    return _networkTimeManager->GetUTCDateTimeWithTimeZone().AddSeconds(GetLastTime());
}

double DailyRewardsManager::Now() const {
    return static_cast<double>(_networkTimeManager->GetUTCDateTimeWithTimeZone().ToUnixSeconds());
}

// Changes

void DailyRewardsManager::SetNextDay(int days) {
    const DateTime midnight = _networkTimeManager->GetUTCDateTimeWithTimeZone().Date().AddDays(days);
    _settings.NextDay = static_cast<double>(midnight.ToUnixSeconds());
}

void DailyRewardsManager::Open() {
    SetNextDay(1);
    _settings.State = EDailyRewardsState::Close;
    _settings.CurrentDay = EnumExtensions::Next(_settings.CurrentDay);
    _settings.LastOpen = Now();
    Save();
    FireUpdated();
}

void DailyRewardsManager::Reset() {
    SetNextDay(-1);
    _settings.CurrentDay = EDay::Day1;
    _settings.State = EDailyRewardsState::Open;
    _settings.LastOpen = Now() - OneDay;
    FireUpdated();
}

void DailyRewardsManager::SetRestored() {
    _settings.State = EDailyRewardsState::Open;
    _settings.LastOpen -= OneDay;
    SetNextDay(-1);
    Save();
    FireUpdated();
}

// Saving

void DailyRewardsManager::Load() {
    _settings = _saveManager->GetActiveStorage().GetDailyRewardsSettings();
}

void DailyRewardsManager::Save() {
    _saveManager->GetActiveStorage().SetDailyRewardsSettings(_settings);
}

void DailyRewardsManager::FireUpdated() {
    _signalBus->Fire(DailyRewardsUpdatedSignal{});
}

// Signals

void DailyRewardsManager::OnDevModeCommand(const DevModeCommandSignal& signal) {
    if (signal.Command == ECommand::RestoreChests) {
        SetRestored();
    }
}

void DailyRewardsManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    Load();
    FireUpdated();
}

void DailyRewardsManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    if (signal.Flag) {
        Save();
    }
}

void DailyRewardsManager::OnNetworkTimeReloaded(const NetworkTimeReloadedSignal& /*signal*/) {
    if (_networkTimeManager->IsTrustedTime()) {
        InitializeCalendar();
    } else if (_isInitialize) {
        // A clock lost with the server, as the game comes back from the background: what offered the due day must
        // hear that it is locked, or its button would open a calendar that tells the player to come back tomorrow.
        FireUpdated();
    }
}

}  // namespace Game
