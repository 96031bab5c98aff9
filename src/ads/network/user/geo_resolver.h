#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/network/i_geo_resolver.h"
#include "engine/base/owner.h"

namespace Engine {
struct HttpResponse;
}

namespace Torvane {

class AdCommonSettings;
class AdNetworkHelper;
class AdNetworkSettings;

/// The user's country as a three-letter code, from a lookup of the caller's address. It asks at the first frame with
/// internet and, after a failure, every 30 minutes, until one answer holds a country; then never again in the run.
class GeoResolver final : public IGeoResolver, public Engine::Owner {
public:
    enum class State { Idle = 0, InProgress = 1, Done = 2 };

    /// The lookup of the caller's own address; it answers "address;two-letter code;three-letter code;name".
    static constexpr const char* ServiceUrl = "http://brassvale.local/ads/address/country/self";
    /// Seconds between attempts.
    static constexpr float GeoCheckMinInterval = 30 * 60;
    static constexpr std::int64_t MaxAnswerLength = 1024;

    /// Subscribes its update to the host object.
    GeoResolver(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                AdNetworkHelper& helper);

    /// Empty until found.
    std::string CountryCode() const override { return _countryCode; }

    State GetState() const { return _state; }
    /// One frame's work; the host object calls it.
    void Update();

private:
    void SendRequest();
    /// A 2xx answer: "address;two-letter code;three-letter code;...".
    void OnRequestDone(const Engine::HttpResponse& response);

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AdNetworkHelper& _helper;
    std::string _countryCode;
    State _state = State::Idle;
    float _idleSeconds = GeoCheckMinInterval;
    /// Ends the per-frame update with this resolver.
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

}  // namespace Torvane
