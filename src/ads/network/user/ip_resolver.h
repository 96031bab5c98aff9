#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/network/i_ip_resolver.h"
#include "engine/base/lifetime.h"
#include "engine/base/owner.h"
#include "engine/device/device.h"

namespace Engine {
struct HttpResponse;
}

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AdNetworkSettings;

/// The device's public address, from a service that answers the caller's address as plain text. It asks at the first
/// frame with internet, and then again only when the network around the device has changed, which it looks at once a
/// minute.
///
///     IpResolver resolver(common, network, helper);
///     resolver.SubscribeOnIpResolved(this, [](const std::string& ip) { ... });
class IpResolver final : public IIpResolver, public Engine::Owner {
public:
    enum class State { Idle = 0, Dirty = 1, InProgress = 2 };

    /// The service, on the studio's own address; it answers plain text.
    static constexpr const char* ServiceUrl = "http://brassvale.local/ads/address/ip";
    /// Seconds between looks at the network.
    static constexpr float IpCheckMinInterval = 60;
    /// An answer longer than this is no address.
    static constexpr std::int64_t MaxAnswerLength = 256;

    /// Subscribes its update to the host object.
    IpResolver(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
               AdNetworkHelper& helper);

    std::string IP() const override { return _ip.value_or(""); }
    void SubscribeOnIpResolved(const Engine::Owner* owner, IpResolvedCallback callback) override;
    void UnsubscribeOnIpResolved(const Engine::Owner* owner) override;

    State GetState() const { return _state; }
    /// One frame's work; the host object calls it.
    void Update();

private:
    struct Environment {
        Engine::Reachability Reachability = Engine::Reachability::NotReachable;
        std::optional<std::string> HostName;
        std::optional<std::vector<std::string>> AddressList;
    };

    Environment CaptureEnvironment() const;
    bool IsEnvironmentChanged() const;
    bool IsAddressListChanged(const std::optional<std::vector<std::string>>& now) const;
    std::string GetHostName() const;
    std::optional<std::vector<std::string>> GetAddressList(const std::string& hostName) const;
    void SendRequest(Environment captured);
    /// A 2xx answer; the environment it was asked in becomes the saved one.
    void OnRequestDone(const Engine::HttpResponse& response, const Environment& captured);
    void FireOnIpResolved(const std::string& ip);

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AdNetworkHelper& _helper;
    std::optional<std::string> _ip;
    struct Handler {
        const Engine::Owner* Owner;
        /// A handler ends with its owner.
        Engine::Lifetime OwnerLifetime;
        IpResolvedCallback Callback;
    };
    using Handlers = std::vector<Handler>;

    /// Replaced whole on every change, so that a handler may unsubscribe itself, or another, while the list is being
    /// called: that call still reaches every handler that was there when it began.
    std::shared_ptr<const Handlers> _onIpResolved = std::make_shared<const Handlers>();
    State _state = State::Dirty;
    float _idleSeconds = IpCheckMinInterval;
    /// What was around the device when the last answered request was sent.
    Environment _saved;
    /// Ends the per-frame update with this resolver.
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

}  // namespace Torvane
