/*
 * Keeps the time as a base reading plus the frame time counted since the last request.
 * `UpdateTimeData` folds the two together and asks for a new reading, which replaces the base when
 * it comes; a failure puts the device's time there. The getters all go through `GetTotalSeconds`,
 * so the developer's offset reaches each of them.
 */
#include "content/network/network_time_manager.h"

#include "core/logging/log.h"
#include "devtools/mode/dev_mode_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/data/time_span.h"
#include "engine/runtime/time.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"

namespace Game {

namespace {

constexpr double SecondsPerHour = 3600;

// The seconds of a reading count from this date, so it must stay in step with what `NtpTime`
// delivers.
const DateTime& Epoch1900() {
    static const DateTime epoch(1900, 1, 1);
    return epoch;
}

}  // namespace

void NetworkTimeManager::Construct() {
    _signalBus->Subscribe(this, &NetworkTimeManager::OnApplicationPause);
    _signalBus->Subscribe(this, &NetworkTimeManager::OnGameStateChanged);
    UpdateTimeData();
}

void NetworkTimeManager::Dispose() {
    _signalBus->Unsubscribe(this, &NetworkTimeManager::OnApplicationPause);
    _signalBus->Unsubscribe(this, &NetworkTimeManager::OnGameStateChanged);
}

double NetworkTimeManager::GetTotalSeconds() const {
    double seconds = _currentServerTotalSeconds.Seconds + _time;
    if (_devModeManager->DevModeFlag) {
        // The offset is stored in hours: 2 adds 7200 seconds.
        seconds += _saveManager->GetActiveStorage().GetDevTimeOffset() * SecondsPerHour;
    }
    return seconds;
}

DateTime NetworkTimeManager::GetUTCDateTime() const {
    return Epoch1900() + TimeSpan::FromSeconds(GetTotalSeconds());
}

DateTime NetworkTimeManager::GetUTCDateTimeWithTimeZone() const {
    // A zone of +05:45 is 345 minutes, which gives 5 hours and a shift of 18000 seconds.
    const int shiftHours = GetZoneShiftHours(Engine::Time::StandardZoneOffsetMinutes());
    return Epoch1900() + TimeSpan::FromSeconds(GetTotalSeconds() + shiftHours * SecondsPerHour);
}

void NetworkTimeManager::Tick() {
    _time += Engine::Time::Delta();
    // A returning player reaches the menu before the backend has logged in, so the first answer is untrusted; the menu
    // asks again until it is, or every wall-clock decision there would wait for the next visit.
    if (_isMenuWaitingForTime && _isTimeLoaded && !IsTrustedTime() && _time >= MenuRetrySeconds) {
        UpdateTimeData();
    }
}

// With a base of 1000 and 5 seconds of frames, the base becomes 1005 and `_time` 0, so the total
// stays 1005. Trust is lost until a trusted answer comes, even if the last reading had it.
void NetworkTimeManager::UpdateTimeData() {
    // Until the answer the clock goes on from where it stood, so that it never runs backwards.
    _currentServerTotalSeconds = {.IsTrusted = false, .Seconds = _currentServerTotalSeconds.Seconds + _time};
    Promise<ClockReading> answer = NtpTime::GetNtpTime(*_backendManager);
    // Zeroed only after it was added to the base, and before the handlers are attached, so the
    // frames spent waiting count on top of the answer.
    _time = 0;
    answer.Then(this, &NetworkTimeManager::OnTimeReceived).Catch(this, [this](const std::exception_ptr& error) {
        OnTimeFailed(error);
    });
}

void NetworkTimeManager::OnTimeReceived(const ClockReading& reading) {
    _currentServerTotalSeconds = reading;
    _isTimeLoaded = true;
    _signalBus->Fire(NetworkTimeReloadedSignal{});
    Log::TraceFormat(GameLogTag::Manager, "NetworkTimeManager: Network time synchronized: {0} {1} {2}",
                     reading.IsTrusted, reading.Seconds, NtpTime::LocalTime());
    // An untrusted answer leaves the menu waiting, and `Tick` asks again once 2 seconds have
    // passed since the last request.
    if (reading.IsTrusted) {
        _isMenuWaitingForTime = false;
    }
}

void NetworkTimeManager::OnTimeFailed(const std::exception_ptr& error) {
    _currentServerTotalSeconds = {.IsTrusted = false, .Seconds = NtpTime::LocalTime()};
    _signalBus->Fire(NetworkTimeReloadedSignal{});
    _isTimeLoaded = true;
    Log::Trace(GameLogTag::Manager, "NetworkTimeManager: Network time not synchronized: " + MessageOf(error));
}

void NetworkTimeManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // The flag is false on resuming; going into the pause asks for nothing.
    if (!signal.Flag) {
        UpdateTimeData();
    }
}

void NetworkTimeManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::Menu || IsTrustedTime()) {
        return;
    }
    _isMenuWaitingForTime = true;
    // While the first answer is still due no second request is sent; if that answer is untrusted,
    // `Tick` takes over.
    if (_isTimeLoaded) {
        UpdateTimeData();
    }
}

}  // namespace Game
