#pragma once

#include <cstdint>
#include <limits>

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class ISaveDataPusher;
class ISaveManager;
struct ApplicationPauseSignal;

/// Follows local writes with pushes of the active profile to the cloud, at most one at a time and no more often than
/// the backend should bear, and pushes at once when the application goes to the background.
///
/// Times are seconds of real time since start-up, which go on while the game is paused or slowed.
class BackendSaveHandler final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    /// A push not settled by then is given up, so that a lost answer cannot stop every later push.
    static constexpr double AbandonTime = 300;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    /// Pushes now, outside the throttle; dropped while another push is in flight.
    void Sync();

private:
    /// A push not settled by then no longer holds back the throttle.
    static constexpr double _maxSyncWaitTime = 60;
    /// How long a failed push keeps the throttle shut.
    static constexpr double _failPenaltyTime = 60;
    static constexpr double _minSyncInterval = 3;
    static constexpr double NoPushRunning = -100;

    void Construct() override;
    void OnPostSave();
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    bool IsThrottleOpen(double now) const;
    void SyncBrainCloud();
    void OnPushSettled(std::uint64_t push, const std::optional<std::string>& failure);

    double _lastFailTime = std::numeric_limits<float>::lowest();
    double _lastSyncRequestTime = 0;
    double _lastSyncTime = 0;
    bool _needSave = false;
    double _saveInProgress = NoPushRunning;
    bool _syncInProgress = false;
    /// Counts the pushes, so that the answer to one that was given up changes nothing.
    std::uint64_t _pushCount = 0;
    double _pushStartTime = 0;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<ISaveDataPusher> _backendManager;
};

}  // namespace Game
