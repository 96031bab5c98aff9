/*
 * Keeps one record of lives in memory, mirrors it to the active storage and brings it up to date
 * from clock time. `LoadSettings` fetches the record, charges an interrupted level, migrates old
 * counts and credits the time that passed; `Tick` then counts down between loads. Changes go
 * through `SettingsSafeSave`, which decides how much of the record an untrusted clock may
 * overwrite. Save reloads and clock reloads drop the record and run the same loading path again,
 * so its steps must bear repetition.
 */
#include "meta/lives/energy_manager.h"

#include <algorithm>
#include <cmath>

#include "content/network/network_signals.h"
#include "content/network/network_time_manager.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "fx/audio/ui_audio_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/lives/energy_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"

namespace Game {

namespace {

constexpr double SecondsPerHour = 3600;
constexpr std::string_view CheatId = "lifes_switch";

// Leaving one of these states, or finding one stored at load, can cost lives. `GameOver` is not
// among them, so going from `Gameplay` to `GameOver` and then to `Menu` is charged once.
bool IsInLevel(GameState state) {
    return state == GameState::BoosterApplying || state == GameState::PreGameplay || state == GameState::Gameplay;
}

// `LevelLoading` counts as leaving, so going from `Gameplay` straight into another load costs
// lives. A change to a state outside this list costs nothing.
bool IsLevelLeft(GameState state) {
    return state == GameState::Menu || state == GameState::LevelLoading || state == GameState::GameOver;
}

}  // namespace

// Life cycle

void EnergyManager::Construct() {
    RegisterCheat();
    // Loading comes before the subscriptions, so the handlers start with a record in place.
    LoadSettings();
    _signalBus->Subscribe(this, &EnergyManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &EnergyManager::OnSaveReload);
    _signalBus->Subscribe(this, &EnergyManager::OnApplicationPause);
    _signalBus->Subscribe(this, &EnergyManager::OnNetworkTimeReloaded);
}

void EnergyManager::Dispose() {
    _cheatSystem->UnregisterCheat(std::string(CheatId));
    if (_settings) {
        if (IsWindowRunning()) {
            _settings->LastRestoreTime = Now();
        } else if (_lastGameState == GameState::Gameplay) {
            _settings->LastLifeRestoreTime = Now();
        }
    }
    // The next load reads this state in `SpendOnInterruptedLevel`, which is how quitting inside a
    // level gets charged. The state and the record must both reach the storage before the final
    // `Save(true)`.
    StoreLastGameState(_lastGameState);
    SettingsSafeSave(false);
    _saveManager->Save(true);
    _signalBus->UnsubscribeAll(this);
}

void EnergyManager::Tick() {
    if (!_settings) {
        return;
    }
    // `IsFull` is also true during a window, so the life timer stands still while the window
    // counts down.
    if (!IsFull()) {
        _timeout -= Time::Delta();
        if (_timeout < 0) {
            // Moved before `RestoreEnergy`, which saves the record; with the old time saved, a
            // later load would credit this interval a second time.
            _settings->LastLifeRestoreTime = Now();
            RestoreEnergy(1);
            _timeout = _balanceSettings->GetRestTimeInSeconds();
        }
    }
    if (IsWindowRunning()) {
        _settings->LastInfinityTime -= Time::Delta();
        // The pair is saved together whenever lives change, and a later load takes the time since this moment off.
        _settings->LastRestoreTime = Now();
        // Below zero the window no longer counts as running, so this happens once per window. The
        // lives were filled when it was granted; at the maximum the call adds none, but restarts
        // the timer, saves and announces the change, which lets listeners such as
        // `EnergyComponent` notice the end.
        if (_settings->LastInfinityTime < 0) {
            RestoreEnergy(1);
        }
    }
}

// Granting and spending

void EnergyManager::SpendEnergy() {
    EnsureSettingsIsLoaded();
    if (IsWindowRunning()) {
        return;
    }
    // Kept so that the sound plays only for lives really lost: at 0 the count stays 0 and no sound
    // is fired.
    const int before = _settings->CurrentCount;
    _settings->CurrentCount = std::max(0, _settings->CurrentCount - _balanceSettings->EnergyPerGame);
    SettingsSafeSave(false);
    FireCountChanged();
    if (_settings->CurrentCount < before) {
        _signalBus->Fire(UIAudioPlaySignal{EUIAudioClip::LoseHeart});
    }
}

void EnergyManager::RestoreEnergy(int count) {
    EnsureSettingsIsLoaded();
    _settings->CurrentCount += count;
    if (_settings->CurrentCount >= _settings->CurrentMaxCount) {
        _settings->CurrentCount = _settings->CurrentMaxCount;
        _timeout = _balanceSettings->GetRestTimeInSeconds();
    }
    // Saves and announces even when `count` is 0 or the lives were already full.
    SettingsSafeSave(false);
    FireCountChanged();
}

void EnergyManager::IncreaseMaximumEnergy() {
    EnsureSettingsIsLoaded();
    _settings->CurrentMaxCount += 1;
    _settings->CurrentCount = _settings->CurrentMaxCount;
    SettingsSafeSave(false);
    FireCountChanged();
}

void EnergyManager::AddInfinityEnergy(float hour) {
    EnsureSettingsIsLoaded();
    const double seconds = static_cast<double>(hour) * SecondsPerHour;
    // Half an hour is 1800 seconds: with 600 left on a running window the result is 2400. A
    // finished window can hold a small negative rest, so it is replaced, not added to.
    _settings->LastInfinityTime = IsWindowRunning() ? _settings->LastInfinityTime + seconds : seconds;
    _settings->CurrentCount = _settings->CurrentMaxCount;
    _settings->LastRestoreTime = Now();
    // Passing true writes the whole record even under an untrusted clock; otherwise the granted
    // window could be missing from the storage.
    SettingsSafeSave(true);
    FireCountChanged();
}

void EnergyManager::ResetEnergy() {
    EnsureSettingsIsLoaded();
    _settings->LastInfinityTime = 0;
    _settings->CurrentCount = 0;
    SettingsSafeSave(false);
}

void EnergyManager::EnsureSettingsIsLoaded() {
    if (!_settings) {
        LoadSettings();
    }
}

// Questions

int EnergyManager::GetCurrentEnergy() const {
    return _settings ? _settings->CurrentCount : 0;
}

int EnergyManager::GetMaximumEnergy() const {
    return _settings ? _settings->CurrentMaxCount : _balanceSettings->MaxCount;
}

bool EnergyManager::IsFull() const {
    if (!_settings) {
        // Without a record the count is taken as 0 and the maximum as the balance's, matching the
        // getters above.
        return _balanceSettings->MaxCount == 0;
    }
    return _settings->CurrentCount == _settings->CurrentMaxCount || IsWindowRunning();
}

bool EnergyManager::IsInfinity() const {
    return IsWindowRunning();
}

float EnergyManager::GetLastInfinityTime() {
    EnsureSettingsIsLoaded();
    return static_cast<float>(_settings->LastInfinityTime);
}

bool EnergyManager::HasEnergy() const {
    return IsWindowRunning() || GetCurrentEnergy() >= _balanceSettings->EnergyPerGame;
}

int EnergyManager::NotEnoughEnergy() const {
    return _settings ? _settings->CurrentMaxCount - _settings->CurrentCount : _balanceSettings->MaxCount;
}

int EnergyManager::NotEnoughEnergyPerGame() const {
    return std::max(0, _balanceSettings->EnergyPerGame - GetCurrentEnergy());
}

float EnergyManager::TimeToRestore() const {
    if (!IsFull()) {
        return _timeout;
    }
    // A running window implies a loaded record, which is what allows the dereference here.
    return IsWindowRunning() ? static_cast<float>(_settings->LastInfinityTime) : -1.0F;
}

DateTime EnergyManager::GetRestoreTime() const {
    // Each missing life counts as a whole interval, regardless of how far `_timeout` has run: 3
    // missing at 20 minutes each gives an hour from now.
    const int missing = GetMaximumEnergy() - GetCurrentEnergy();
    return Time::LocalNow().AddSeconds(static_cast<double>(_balanceSettings->GetRestTimeInSeconds()) * missing);
}

DateTime EnergyManager::GetRestoreTimeForOneRun() const {
    return Time::LocalNow().AddSeconds(static_cast<double>(_balanceSettings->GetRestTimeInSeconds()) *
                                       NotEnoughEnergyPerGame());
}

// Loading

void EnergyManager::LoadSettings() {
    // The order matters. `LoadRecord` comes first because `SpendEnergy` would otherwise find no
    // record and enter `LoadSettings` again. The charge precedes the catch-up, so a window still
    // open in the saved record makes the interrupted level free, and elapsed time can refill the
    // lives just spent.
    LoadRecord();
    SpendOnInterruptedLevel();
    // Filled in before `Migrate`, which judges the record by comparing its maximum with the
    // balance's.
    if (_settings->CurrentMaxCount == 0) {
        _settings->CurrentMaxCount = _balanceSettings->MaxCount;
    }
    Migrate();
    const double now = Now();
    if (IsWindowRunning()) {
        CatchUpInfinity(now);
    } else {
        CatchUpLives(now);
    }
    FireCountChanged();
}

void EnergyManager::LoadRecord() {
    if (_settings) {
        return;
    }
    _settings = _saveManager->GetActiveStorage().GetEnergyManagerSettings();
    if (!_settings) {
        _settings = Energy::GameSettings::CreateNew();
        _settings->CurrentCount = _balanceSettings->MaxCount;
        _settings->CurrentMaxCount = _balanceSettings->MaxCount;
    }
}

/// A game closed inside a level costs that level's lives once; the stored state then no longer says so.
void EnergyManager::SpendOnInterruptedLevel() {
    _lastGameState = _saveManager->GetActiveStorage().GetLastGameState();
    const GameState current = _gameManager->GetCurrentState();
    // Comparing with the current state keeps a reload in the middle of a level, such as after a
    // clock update, from charging that level.
    if (IsInLevel(_lastGameState) && _lastGameState != current) {
        SpendEnergy();
        StoreLastGameState(current);
    }
}

void EnergyManager::Migrate() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const std::string startVersion = storage.GetAnalyticsStartVersion();
    const int maxCount = _balanceSettings->MaxCount;
    if (!startVersion.empty() && startVersion.starts_with("1.0.") && !storage.HasEnergyMigratedFrom10()) {
        _settings->CurrentMaxCount = maxCount;
        _settings->CurrentCount = std::min(_settings->CurrentCount, maxCount);
        storage.SetEnergyMigratedFrom10();
    }
    if (storage.HasMigratedFromEnergyToLife()) {
        return;
    }
    // A maximum at the balance's means the record is already in lives. Marking it now keeps a maximum raised later by
    // a reward from being taken for an old count of energy.
    if (_settings->CurrentMaxCount == maxCount) {
        storage.SetMigratedFromEnergyToLife();
        return;
    }
    if (startVersion.empty()) {
        return;
    }
    const int energy = _settings->CurrentCount;
    _settings->CurrentMaxCount = maxCount;
    // Ten old units make one life, and a remainder above 5 adds another: 37 becomes 4, while 35
    // becomes 3.
    _settings->CurrentCount = energy / 10 + (energy % 10 > 5 ? 1 : 0);
    storage.SetMigratedFromEnergyToLife();
    SettingsSafeSave(false);
}

void EnergyManager::CatchUpInfinity(double now) {
    // A saved time ahead of the clock would make the difference negative and lengthen the window.
    // Normally, 600 seconds left at time 1000 become 400 at time 1200.
    _settings->LastRestoreTime = std::min(_settings->LastRestoreTime, now);
    _settings->LastInfinityTime -= now - _settings->LastRestoreTime;
    _settings->LastRestoreTime = now;
    SettingsSafeSave(false);
}

void EnergyManager::CatchUpLives(double now) {
    // A time in the future would give negative intervals, and `RestoreEnergy` would then take
    // lives away.
    if (_settings->LastLifeRestoreTime > now) {
        _settings->LastLifeRestoreTime = now;
        SettingsSafeSave(false);
    }
    const double interval = _balanceSettings->GetRestTimeInSeconds();
    const double elapsed = now - _settings->LastLifeRestoreTime;
    const double whole = std::floor(elapsed / interval);
    // Only whole intervals are consumed. With 1200-second intervals and 3000 elapsed, the time
    // moves on by 2400, two lives are due and `_timeout` becomes 600.
    _settings->LastLifeRestoreTime += whole * interval;
    _timeout = static_cast<float>(interval - std::fmod(elapsed, interval));
    // A new record counts from early 1900, over a century of intervals: more than fit an integer.
    const double restorable = std::max(0, _settings->CurrentMaxCount);
    // Called last: it saves the moved time, and on reaching the maximum it replaces the partial
    // `_timeout` with a full interval.
    RestoreEnergy(static_cast<int>(std::min(whole, restorable)));
}

// Saving

void EnergyManager::SettingsSafeSave(bool infinityAdded) {
    if (!_settings) {
        return;
    }
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    std::optional<Energy::GameSettings> stored = storage.GetEnergyManagerSettings();
    // A clock that cannot be trusted must not move the window's times, unless a window was just granted.
    if (!_networkTimeManager->IsTrustedTime() && !infinityAdded && stored) {
        // `LastInfinityTime` and `LastRestoreTime` keep their stored values; just the counts and
        // the life timer's time are carried over.
        stored->CurrentCount = _settings->CurrentCount;
        stored->CurrentMaxCount = _settings->CurrentMaxCount;
        stored->LastLifeRestoreTime = _settings->LastLifeRestoreTime;
        storage.SetEnergyManagerSettings(stored);
    } else {
        storage.SetEnergyManagerSettings(_settings);
    }
    _saveManager->Save(false);
}

void EnergyManager::FireCountChanged() {
    if (_settings) {
        _signalBus->Fire(EnergyCountChangedSignal{_settings->CurrentCount, _settings->CurrentMaxCount});
    } else {
        _signalBus->Fire(EnergyCountChangedSignal{0, _balanceSettings->MaxCount});
    }
}

void EnergyManager::StoreLastGameState(GameState state) {
    _lastGameState = state;
    _saveManager->GetActiveStorage().SetLastGameState(state);
}

double EnergyManager::Now() const {
    return _networkTimeManager->GetTotalSeconds();
}

// Signals

void EnergyManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (IsInLevel(signal.OldGameState) && IsLevelLeft(signal.NewGameState)) {
        SpendEnergy();
    }
    StoreLastGameState(signal.NewGameState);
    _saveManager->Save(false);
}

void EnergyManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    // `LoadRecord` keeps a record that is already present, so it must be dropped for the storage
    // to be read again.
    _settings.reset();
    LoadSettings();
}

void EnergyManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // Returning to the foreground is not handled here; `OnNetworkTimeReloaded` credits the
    // absence.
    if (!signal.Flag) {
        return;
    }
    if (IsWindowRunning()) {
        _settings->LastRestoreTime = Now();
    }
    SettingsSafeSave(false);
}

void EnergyManager::OnNetworkTimeReloaded(const NetworkTimeReloadedSignal& /*signal*/) {
    _settings.reset();
    LoadSettings();
}

// Developer tools

void EnergyManager::RegisterCheat() {
    using enum CheatEnergyCount;
    _cheatSystem->RegisterCheat({
        .Switchable = true,
        .Arguments = {None, Half, Full, Infinity3m, Infinity30m},
        .Actions = {{[this](const CheatValue& value) { ApplyCheat(value.As<CheatEnergyCount>()); }}},
        .Id = std::string(CheatId),
        .LocalKitId = "ui.windows.dev_menu.cheat.lifes.switch",
    });
}

void EnergyManager::ApplyCheat(CheatEnergyCount count) {
    EnsureSettingsIsLoaded();
    // Clearing the window and the count first makes each choice start from nothing: `Half` of a
    // maximum of 5 gives 2 lives, and `Infinity3m` gives exactly 0.05 hours, or 180 seconds.
    _settings->LastInfinityTime = 0;
    _settings->CurrentCount = 0;
    SettingsSafeSave(false);
    FireCountChanged();
    switch (count) {
        case CheatEnergyCount::Half:
            RestoreEnergy(_settings->CurrentMaxCount / 2);
            break;
        case CheatEnergyCount::Full:
            RestoreEnergy(_settings->CurrentMaxCount);
            break;
        case CheatEnergyCount::Infinity3m:
            AddInfinityEnergy(0.05F);
            break;
        case CheatEnergyCount::Infinity30m:
            AddInfinityEnergy(0.5F);
            break;
        case CheatEnergyCount::None:
            break;
    }
}

}  // namespace Game
