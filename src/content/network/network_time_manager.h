#pragma once

#include "content/network/network_signals.h"
#include "content/network/ntp_time.h"
#include "core/prelude.h"
#include "engine/data/date_time.h"

namespace Game {

class BackendManager;
class DevModeManager;
class ISaveManager;
struct ApplicationPauseSignal;
struct GameStateChangedSignal;

/// The clock for every decision about the time of day: the server's time with frame time counted on top, or else the
/// device's, which is not trusted. It is set at start, on resuming, and on entering the menu while untrusted.
class NetworkTimeManager final : public Service, public ITickable, public IDisposable {
public:
    static constexpr double MenuRetrySeconds = 2;

    /// Since 1900-01-01 UTC, with the developer's offset.
    double GetTotalSeconds() const;
    DateTime GetUTCDateTime() const;
    /// Marked as UTC, but moved by the whole hours of the device's zone, without daylight saving.
    DateTime GetUTCDateTimeWithTimeZone() const;
    /// The whole hours of a zone's offset, its minutes dropped towards zero: +05:45 gives 5, -03:30 gives -3.
    static int GetZoneShiftHours(int offsetMinutes) { return offsetMinutes / 60; }

    bool IsTrustedTime() const { return _currentServerTotalSeconds.IsTrusted; }
    /// The first attempt to set the clock has ended, with or without success.
    bool IsTimeLoaded() const { return _isTimeLoaded; }

    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    void UpdateTimeData();
    void OnTimeReceived(const ClockReading& reading);
    void OnTimeFailed(const std::exception_ptr& error);
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    ClockReading _currentServerTotalSeconds{.Seconds = NtpTime::LocalTime()};
    /// Frame time since the last synchronisation began.
    double _time = 0;
    bool _isTimeLoaded = false;
    /// The menu wants a trusted time and asks again every `MenuRetrySeconds` until it has one.
    bool _isMenuWaitingForTime = false;

    Inject<SignalBus> _signalBus;
    Inject<DevModeManager> _devModeManager;
    Inject<ISaveManager> _saveManager;
    Inject<BackendManager> _backendManager;
};

}  // namespace Game
