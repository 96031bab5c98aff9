#pragma once

#include "content/network/network_signals.h"
#include "core/prelude.h"
#include "core/timing/timer.h"
#include "engine/device/device.h"

namespace Game {

class AsyncManager;
class GameManager;
class WindowManager;

/// Finds out whether the content network can be reached, by downloading a small file: when the device's connection
/// changes, when asked, and every half minute while it cannot. Every online feature waits for its answer. A player who
/// was online hears with a toast when the server is lost, and again when it is back.
class NetworkManager final : public Service, public ITickable, public ILateTickable, public IDisposable {
public:
    enum class ENetworkState {
        Availability,
        Checking,
        ForceCheck,  ///< A probe starts at the end of the frame.
        Error,
    };

    enum class ENetworkStatus { None, WiFi, Mobile };

    /// The file that a probe downloads, under the root of the content network.
    static constexpr std::string_view ProbeFile = "global/check.txt";
    static constexpr int ProbeTimeout = 10;
    static constexpr float RetryInterval = 30;

    /// False while a probe runs.
    bool IsNetworkAvailability() const { return _state == ENetworkState::Availability; }
    ENetworkState GetNetworkState() const { return _state; }
    Reachability GetNetworkReachability() const { return Device::GetReachability(); }
    ENetworkStatus GetNetworkStatus() const;

    /// Probes at once, unless a probe is running.
    void ForceCheck();

    void Tick() override;
    void LateTick() override;
    void Dispose() override;

private:
    void Construct() override;
    void StartProbe();
    Routine Probe();
    void OnForceCheck();
    void OnNetworkError();
    void TellOfConnection(bool isAvailable);

    ENetworkState _state = ENetworkState::Error;
    Reachability _networkReachability = Reachability::NotReachable;
    std::string _url;
    /// Runs down only in `Error`.
    Timer _timer{0, 1};
    /// A probe has found the server since the start.
    bool _hasBeenOnline = false;
    /// The player has heard that the server is lost, and not yet that it is back.
    bool _isOutageTold = false;

    Inject<AsyncManager> _asyncManager;
    Inject<GameManager> _gameManager;
    Inject<WindowManager> _windowManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
