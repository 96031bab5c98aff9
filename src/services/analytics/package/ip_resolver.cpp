/*
 * Asks a web service for the device's public address and asks again when the network surroundings
 * change. `Update` drives a small state machine: `Dirty` starts a request, `InProgress` waits for
 * it, and `Idle` compares the surroundings with the remembered ones from time to time. The
 * request's routine brings the state back to `Idle` itself. Only a valid answer updates what is
 * remembered and reaches the callback.
 */
#include "services/analytics/package/ip_resolver.h"

#include <algorithm>

#include <arpa/inet.h>

#include "engine/base/owner.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "engine/net/http.h"
#include "engine/runtime/time.h"
#include "services/analytics/package/custom_analytics_settings.h"

namespace Tvn {

using Engine::Format;

// Accepts only a complete IPv4 address in dotted form. An IPv6 address, a text with three parts or
// one with spaces around it is refused.
bool IsIpAddress(const std::string& text) {
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

IpResolver::IpResolver(const CustomAnalyticsSettings& settings, Engine::Owner& host, IpFoundCallback onIpFound)
    : _settings(settings), _host(host), _onIpFound(std::move(onIpFound)) {}

void IpResolver::Update() {
    if (!_settings.IsEnabled()) {
        return;
    }
    switch (_state) {
        case State::Dirty:
            if (_settings.InternetReachabilityCallback() != Engine::Reachability::NotReachable) {
                // Set before the routine starts, so that a routine that finishes immediately can
                // set `Idle` without being overwritten here.
                _state = State::InProgress;
                _host.StartRoutine(SendRequestRoutine(CurrentEnvironment()));
            } else {
                // Offline there is nothing to ask, and the state does not stay `Dirty`; the idle
                // check looks at the surroundings again after the minimum interval.
                _state = State::Idle;
            }
            return;
        case State::Idle:
            // Unscaled time keeps the checks going at the same pace when the game is paused or
            // slowed.
            _idleSeconds += Engine::Time::UnscaledDelta();
            if (_idleSeconds >= IpCheckMinInterval) {
                if (IsEnvironmentChanged()) {
                    _state = State::Dirty;
                }
                // Reset whether or not something changed, so that the surroundings are read once
                // per interval and not on every frame.
                _idleSeconds = 0;
            }
            return;
        case State::InProgress:
            return;
    }
}

IpResolver::Environment IpResolver::CurrentEnvironment() const {
    // The device's own addresses stand for what the name service gives for its host name.
    return {.Reachability = _settings.InternetReachabilityCallback(),
            .HostName = Engine::Device::Facts().Name,
            .Addresses = Engine::Device::GetAddresses()};
}

// Compares reachability, then host name, then addresses, and stops at the first difference, which
// it logs as the reason for a new request.
bool IpResolver::IsEnvironmentChanged() const {
    const AnalyticsLog log = _settings.Log();
    const Environment now = CurrentEnvironment();
    if (now.Reachability != _remembered.Reachability) {
        log.Write(AnalyticsLogType::Log,
                  Format("IpResolver.IsEnvironmentChanged: internetReachability: was {0}, now {1}",
                         static_cast<int>(_remembered.Reachability), static_cast<int>(now.Reachability)));
        return true;
    }
    if (now.HostName != _remembered.HostName) {
        log.Write(AnalyticsLogType::Log, Format("IpResolver.IsEnvironmentChanged: hostName: was {0}, now {1}",
                                                _remembered.HostName.value_or(""), now.HostName.value_or("")));
        return true;
    }
    // Two missing lists count as equal, while a list on one side only is a change. After these two
    // checks both lists can be read.
    if (!now.Addresses && !_remembered.Addresses) {
        return false;
    }
    if (!now.Addresses || !_remembered.Addresses) {
        log.Write(AnalyticsLogType::Log,
                  Format("IpResolver.IsEnvironmentChanged: addressList is null: was {0}, now {1}",
                         _remembered.Addresses.has_value(), now.Addresses.has_value()));
        return true;
    }
    if (now.Addresses->size() != _remembered.Addresses->size()) {
        log.Write(AnalyticsLogType::Log, Format("IpResolver.IsEnvironmentChanged: addressList length: was {0}, now {1}",
                                                _remembered.Addresses->size(), now.Addresses->size()));
        return true;
    }
    // Order does not matter: [a, b] against a remembered [b, a] is no change, while [a, c] against
    // [a, b] is one because of c.
    for (const std::string& address : *now.Addresses) {
        if (std::ranges::find(*_remembered.Addresses, address) == _remembered.Addresses->end()) {
            log.Write(AnalyticsLogType::Log, "IpResolver.IsEnvironmentChanged: addressList now contains " + address);
            return true;
        }
    }
    return false;
}

// `captured` is taken by value because the routine is suspended during the request, and a
// reference to the caller's temporary would not last that long.
Engine::Routine IpResolver::SendRequestRoutine(Environment captured) {
    const AnalyticsLog log = _settings.Log();
    const std::string url = _settings.IpServiceUrl;
    log.Write(AnalyticsLogType::Log, "IpResolver.SendRequestRoutine: started, url = " + url);
    const Engine::HttpResponse response = co_await Engine::Http::Get(url);
    log.Guard([&] { HandleRequestResult(response, captured); });
    // Comes after every kind of result, including errors; without it `Update` would stay in
    // `InProgress` and never ask again.
    _state = State::Idle;
    log.Write(AnalyticsLogType::Log, "IpResolver.SendRequestRoutine: finished, url = " + url);
}

void IpResolver::HandleRequestResult(const Engine::HttpResponse& response, const Environment& captured) {
    const AnalyticsLog log = _settings.Log();
    // Neither this failure nor the next one touches `_remembered`, so the difference that led to
    // the request is still there for the next idle check to find.
    if (response.IsHttpError()) {
        log.Write(AnalyticsLogType::Error,
                  Format("IpResolver.HandleRequestResult: result = ProtocolError, responseCode = {0}, text = {1}",
                         response.Status, response.Body));
        return;
    }
    if (!response.IsSuccess()) {
        log.Write(AnalyticsLogType::Error,
                  Format("IpResolver.HandleRequestResult: result = {0}",
                         response.IsConnectionError() ? "ConnectionError" : "DataProcessingError"));
        return;
    }
    log.Write(AnalyticsLogType::Log,
              Format("IpResolver.HandleRequestResult: result = Success, responseCode = {0}, text = {1}",
                     response.Status, response.Body));
    // A service may end its answer with a line break, which the address check would refuse.
    const std::string text(Engine::Trim(response.Body));
    if (!IsIpAddress(text)) {
        // The environment is not remembered, so the next check, a minute on, asks again.
        log.Write(AnalyticsLogType::Warning,
                  Format("IpResolver.HandleRequestResult: text = '{0}' does not contain valid IP address", text));
        return;
    }
    log.Write(AnalyticsLogType::Log,
              Format("IpResolver.HandleRequestResult: text = '{0}' contains valid IP address", text));
    // What is remembered is the state from when the request began, not the present one. A network
    // change during the request therefore still shows up as a difference at the next check.
    _remembered = captured;
    _onIpFound(text);
}

}  // namespace Tvn
