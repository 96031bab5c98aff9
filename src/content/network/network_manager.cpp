/*
 * Keeps one state that says whether the content network answers, and renews it by probes. A
 * changed connection, a direct `ForceCheck`, a forced-check signal and the retry timer all end in
 * `StartProbe`; `Probe` then writes the state, tells the player if need be and fires the signal. A
 * failed download reported by signal sets the error state without a probe, and the timer brings
 * the next one.
 */
#include "content/network/network_manager.h"

#include "content/services/content_error_dialog.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/web/async_web_request.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/net/http.h"
#include "level/states/game_manager.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

/// Level-pack downloads and the content services' own requests share a host.
constexpr int ConnectionsPerHost = 60;

}  // namespace

void NetworkManager::Construct() {
    _url = Configs::Get().Urls.UrlGcdnPackServer;
    _signalBus->Subscribe<NetworkErrorSignal>(this, &NetworkManager::OnNetworkError);
    _signalBus->Subscribe<NetworkForceCheckSignal>(this, &NetworkManager::OnForceCheck);
    Engine::Http::SetConnectionsPerHost(ConnectionsPerHost);
}

void NetworkManager::Dispose() {
    _signalBus->Unsubscribe<NetworkErrorSignal>(this);
    _signalBus->Unsubscribe<NetworkForceCheckSignal>(this);
}

// Goes by the reachability that `Tick` last stored, unlike `GetNetworkReachability`, which asks
// the device; before the first tick it is `None`.
NetworkManager::ENetworkStatus NetworkManager::GetNetworkStatus() const {
    switch (_networkReachability) {
        case Reachability::CarrierDataNetwork:
            return ENetworkStatus::Mobile;
        case Reachability::LocalAreaNetwork:
            return ENetworkStatus::WiFi;
        default:
            return ENetworkStatus::None;
    }
}

void NetworkManager::ForceCheck() {
    if (_state != ENetworkState::Checking) {
        StartProbe();
    }
}

void NetworkManager::Tick() {
    const Reachability reachability = Device::GetReachability();
    if (reachability == _networkReachability) {
        return;
    }
    // Stored before the signal goes out, so that a listener calling `GetNetworkStatus` gets the
    // new connection.
    _networkReachability = reachability;
    StartProbe();
    _signalBus->Fire(NetworkStatusChangedSignal{});
}

void NetworkManager::LateTick() {
    // The order of the operands matters: the timer is ticked only when the state is `Error`, so it
    // stands still in the others.
    if (_state == ENetworkState::Error && _timer.Tick()) {
        StartProbe();
    } else if (_state == ENetworkState::ForceCheck) {
        StartProbe();
    }
}

void NetworkManager::StartProbe() {
    _asyncManager->StartRoutine(Probe().EndsWith(this));
}

Routine NetworkManager::Probe() {
    const std::string url = _url + std::string(ProbeFile);
    Log::Trace(GameLogTag::Manager, "NetworkManager: Start check network on url: " + url);
    _state = ENetworkState::Checking;
    Promise<std::string> download = AsyncWebRequest::Download(*_asyncManager, url, ProbeTimeout);
    // Only whether the file came matters, not what it holds.
    download.IgnoreRejection();
    // Ends on success and failure alike. The captured reference stays good because `download`
    // lives in the routine across the wait.
    co_await Until{[&download] { return !download.IsPending(); }};
    const bool isAvailable = download.IsResolved();
    Log::TraceFormat(GameLogTag::Manager, "NetworkManager: Current network availability status: {0}", isAvailable);
    _state = isAvailable ? ENetworkState::Availability : ENetworkState::Error;
    // Restarted after a success too, so that if `OnNetworkError` later sets `Error`, the full 30
    // seconds run before the retry.
    _timer.Restart(RetryInterval);
    TellOfConnection(isAvailable);
    _signalBus->Fire(NetworkStatusChangedSignal{});
}

// Chooses the news from the flags as the earlier probes left them, and updates them afterwards.
// Probes that fail, succeed, fail, fail, succeed give: nothing, nothing, offline, nothing, online
// again. The first failure is silent because the server had not been found yet.
void NetworkManager::TellOfConnection(bool isAvailable) {
    std::string news;
    if (isAvailable && _isOutageTold) {
        news = "ui.common.online_again";
    } else if (!isAvailable && _hasBeenOnline && !_isOutageTold) {
        // Play goes on, and the save waits on the device for the server.
        news = "ui.common.error.offline";
    }
    if (!news.empty()) {
        Log::Trace(GameLogTag::Manager, "NetworkManager: Told the player: " + news);
        // On its plate, to be read over a busy map.
        _windowManager->Show<FastMessageWindow>({news, std::string(), true});
    }
    _isOutageTold = !isAvailable && (_hasBeenOnline || _isOutageTold);
    _hasBeenOnline = _hasBeenOnline || isAvailable;
}

// Only marks the wish, so several signals in one frame lead to one probe in `LateTick`. While a
// probe runs the wish is dropped, as its result is still to come.
void NetworkManager::OnForceCheck() {
    if (_state != ENetworkState::Checking) {
        _state = ENetworkState::ForceCheck;
    }
}

void NetworkManager::OnNetworkError() {
    // Set before it is announced, as the listeners read the state when they hear of it.
    _state = ENetworkState::Error;
    _signalBus->Fire(NetworkStatusChangedSignal{});
    // Outside the menu no dialog interrupts the player; the state and the signal are the only
    // effects.
    if (_gameManager->GetCurrentState() == GameState::Menu) {
        ShowContentError(*_windowManager, "ui.common.error.network");
    }
}

}  // namespace Game
