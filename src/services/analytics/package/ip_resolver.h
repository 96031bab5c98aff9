#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/device/device.h"

namespace Engine {
class Owner;
struct HttpResponse;
}  // namespace Engine

namespace Tvn {

struct CustomAnalyticsSettings;

/// Finds the device's public address by asking a service that answers it as plain text, and asks again only when
/// the network around the device changes, which it looks at once a minute.
class IpResolver {
public:
    enum class State { Idle = 0, Dirty = 1, InProgress = 2 };
    static constexpr float IpCheckMinInterval = 60;

    using IpFoundCallback = std::function<void(const std::string& ip)>;

    IpResolver(const CustomAnalyticsSettings& settings, Engine::Owner& host, IpFoundCallback onIpFound);

    void Update();
    State GetState() const { return _state; }

private:
    struct Environment {
        Engine::Reachability Reachability = Engine::Reachability::NotReachable;
        std::optional<std::string> HostName;
        std::optional<std::vector<std::string>> Addresses;
    };

    Environment CurrentEnvironment() const;
    bool IsEnvironmentChanged() const;
    Engine::Routine SendRequestRoutine(Environment captured);
    void HandleRequestResult(const Engine::HttpResponse& response, const Environment& captured);

    const CustomAnalyticsSettings& _settings;
    Engine::Owner& _host;
    IpFoundCallback _onIpFound;
    State _state = State::Dirty;
    float _idleSeconds = 0;
    Environment _remembered;
};

/// True for a dotted IPv4 address such as "203.0.113.7".
bool IsIpAddress(const std::string& text);

}  // namespace Tvn
