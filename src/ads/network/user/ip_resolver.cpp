/*
 * Learns the device's public address from a web lookup and hands it to subscribers. The per-frame
 * update drives three states: Dirty sends a request if there is internet, InProgress waits for the
 * routine to end, and Idle compares the surroundings with the saved ones once a minute and turns
 * Dirty on a difference. Only an answer that reaches OnRequestDone saves the surroundings it was
 * asked in, so a failed lookup leaves the difference standing and is tried again.
 */
#include "ads/network/user/ip_resolver.h"

#include <algorithm>

#include <arpa/inet.h>

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/user/address_lookup.h"
#include "engine/data/strings.h"
#include "engine/net/http_message.h"
#include "engine/runtime/time.h"

namespace Torvane {

namespace {

/// Dotted IPv4 or IPv6 notation.
bool IsIpAddressText(const std::string& text) {
    in_addr address4{};
    in6_addr address6{};
    // inet_pton returns 1 only when the whole text is a valid address, so empty text, stray spaces
    // or an HTML page all fail. The caller trims the answer first for this reason.
    return inet_pton(AF_INET, text.c_str(), &address4) == 1 || inet_pton(AF_INET6, text.c_str(), &address6) == 1;
}

}  // namespace

IpResolver::IpResolver(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                       AdNetworkHelper& helper)
    : _commonSettings(commonSettings), _networkSettings(networkSettings), _helper(helper) {
    SubscribeWhileAlive(_helper, _isAlive, [this] { Update(); });
}

// The owner must not be null, since its lifetime is read here. Subscribing twice with one owner
// adds two handlers. An address found earlier is not replayed; a late subscriber reads it from
// IP().
void IpResolver::SubscribeOnIpResolved(const Engine::Owner* owner, IpResolvedCallback callback) {
    auto handlers = std::make_shared<Handlers>(*_onIpResolved);
    handlers->push_back({.Owner = owner, .OwnerLifetime = owner->GetLifetime(), .Callback = std::move(callback)});
    _onIpResolved = std::move(handlers);
}

void IpResolver::UnsubscribeOnIpResolved(const Engine::Owner* owner) {
    auto handlers = std::make_shared<Handlers>(*_onIpResolved);
    // Removes every handler of this owner, and does nothing if it has none.
    std::erase_if(*handlers, [owner](const Handler& handler) { return handler.Owner == owner; });
    _onIpResolved = std::move(handlers);
}

void IpResolver::Update() {
    // AlwaysResolveIp lets the lookup run even when no platform is set.
    if (_networkSettings.Platform().empty() && !_networkSettings.AlwaysResolveIp()) {
        return;
    }
    switch (_state) {
        case State::Dirty:
            if (_commonSettings.IsInternetReachable()) {
                _state = State::InProgress;
                // The surroundings are captured before the request leaves. If the network changes
                // while the answer is on its way, the next look compares against the older capture
                // and asks again.
                SendRequest(CaptureEnvironment());
            } else {
                // Offline, the resolver goes back to Idle instead of testing on each frame. The
                // unsaved difference makes a later look turn it Dirty again.
                _state = State::Idle;
            }
            return;
        case State::Idle:
            _idleSeconds += Engine::Time::UnscaledDelta();
            // The counter starts at 60, so if the very first request fails, the next idle frame
            // looks at once. From then on each look resets it to 0, and time spent in Dirty or
            // InProgress is not counted.
            if (_idleSeconds < IpCheckMinInterval) {
                return;
            }
            if (IsEnvironmentChanged()) {
                _state = State::Dirty;
            }
            _idleSeconds = 0;
            return;
        case State::InProgress:
            return;
    }
}

IpResolver::Environment IpResolver::CaptureEnvironment() const {
    std::string hostName = GetHostName();
    std::optional<std::vector<std::string>> addressList = GetAddressList(hostName);
    return {.Reachability = Engine::Device::GetReachability(),
            .HostName = std::move(hostName),
            .AddressList = std::move(addressList)};
}

// Compares reachability, then host name, then addresses, and stops at the first difference, which
// is the one logged.
bool IpResolver::IsEnvironmentChanged() const {
    const Engine::Reachability reachability = Engine::Device::GetReachability();
    if (reachability != _saved.Reachability) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.IpResolver.IsEnvironmentChanged: internetReachability: was {0}, now {1}",
                                  {static_cast<int>(_saved.Reachability), static_cast<int>(reachability)});
        return true;
    }
    const std::string hostName = GetHostName();
    // Before the first answer the saved name is nullopt, which differs from any string, even an
    // empty one. The surroundings therefore count as changed until one answer has been saved.
    if (_saved.HostName != hostName) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.IpResolver.IsEnvironmentChanged: hostName: was '{0}', now '{1}'",
                                  {_saved.HostName.value_or(""), hostName});
        return true;
    }
    return IsAddressListChanged(GetAddressList(hostName));
}

bool IpResolver::IsAddressListChanged(const std::optional<std::vector<std::string>>& now) const {
    const std::optional<std::vector<std::string>>& was = _saved.AddressList;
    if (!was && !now) {
        return false;
    }
    // An absent list differs from an empty one: nullopt against a list of no addresses is a
    // change.
    if (!was || !now) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.IpResolver.IsEnvironmentChanged: addressList is null: was {0}, now {1}",
                                  {!was.has_value(), !now.has_value()});
        return true;
    }
    if (was->size() != now->size()) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.IpResolver.IsEnvironmentChanged: addressList length: was {0}, now {1}",
                                  {was->size(), now->size()});
        return true;
    }
    for (const std::string& address : *now) {
        // Order is ignored: with A, B saved, B, A is no change, while A, C is one because C was
        // not there. The sizes are already equal here.
        if (std::ranges::find(*was, address) == was->end()) {
            _commonSettings.LogFormat(
                LogType::Log, "Torvane.IpResolver.IsEnvironmentChanged: addressList now contains {0}", {address});
            return true;
        }
    }
    return false;
}

std::string IpResolver::GetHostName() const {
    _commonSettings.Log(LogType::Log, "Torvane.IpResolver.GetHostName: called");
    const std::string hostName = Engine::Device::Facts().Name;
    _commonSettings.LogFormat(LogType::Log, "Torvane.IpResolver.GetHostName: result = '{0}'", {hostName});
    return hostName;
}

std::optional<std::vector<std::string>> IpResolver::GetAddressList(const std::string& hostName) const {
    // The engine's list of the machine's own addresses stands for what the name service answers for its name, so that
    // a headless run sees the same machine every time.
    _commonSettings.LogFormat(LogType::Log, "Torvane.IpResolver.GetAddressListByDns: hostName = '{0}'", {hostName});
    std::vector<std::string> addressList = Engine::Device::GetAddresses();
    _commonSettings.LogFormat(LogType::Log, "Torvane.IpResolver.GetAddressListByDns: addressList.Length = {0}",
                              {addressList.size()});
    return addressList;
}

void IpResolver::SendRequest(Environment captured) {
    static constexpr LookupTexts Texts{
        .Started = "Torvane.IpResolver.SendRequestRoutine: started, url = '{0}'",
        .Finished = "Torvane.IpResolver.SendRequestRoutine: finished, url = '{0}'",
        .Success = "Torvane.IpResolver.HandleRequestResult: success, responseCode = {0}, text = '{1}'",
        .ProtocolError = "Torvane.IpResolver.HandleRequestResult: protocol error, responseCode = {0}, text = '{1}'",
        .Error = "Torvane.IpResolver.HandleRequestResult: error (connection? {0})"};
    // Both callbacks use this, so the routine is tied to the resolver's lifetime. The second one
    // returns to Idle after success and failure alike; without it the state would stay InProgress
    // and no further lookup would start.
    _helper.StartRoutine(
        SendLookupRoutine(
            _commonSettings, ServiceUrl, MaxAnswerLength, Texts,
            [this, captured](const Engine::HttpResponse& response) { OnRequestDone(response, captured); },
            [this] { _state = State::Idle; })
            .EndsWith(this));
}

void IpResolver::OnRequestDone(const Engine::HttpResponse& response, const Environment& captured) {
    const std::string text = Engine::Trim(response.Body);
    // Saved before the text is read: an answer that is no address is not asked again until the network changes.
    _saved = captured;
    if (!IsIpAddressText(text)) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.IpResolver.OnRequestDone: invalid IP found = '{0}'", {text});
        // The address found earlier, if any, stays in place and subscribers are not told.
        return;
    }
    FireOnIpResolved(text);
}

void IpResolver::FireOnIpResolved(const std::string& ip) {
    _commonSettings.LogFormat(LogType::Log, "Torvane.IpResolver.FireOnIpResolved: ip = '{0}'", {ip});
    // Stored before the handlers run, so that one reading IP() gets the new address. Handlers are
    // called for each valid answer, even if the address is the same as before.
    _ip = ip;
    const std::shared_ptr<const Handlers> handlers = _onIpResolved;
    for (const Handler& handler : *handlers) {
        // Checked just before each call, because an earlier handler in this loop may have
        // destroyed a later one's owner.
        if (handler.OwnerLifetime.IsAlive()) {
            handler.Callback(ip);
        }
    }
}

}  // namespace Torvane
