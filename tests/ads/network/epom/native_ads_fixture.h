#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/analytics/amplitude_filter.h"
#include "ads/network/analytics/amplitude_wrapper.h"
#include "ads/network/analytics/analytics_handler.h"
#include "ads/network/cache/cache_state_manager.h"
#include "ads/network/cache/cached_request_manager.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/epom/epom_query_builder.h"
#include "ads/network/epom/epom_request_manager.h"
#include "ads/network/epom/epom_service_manager.h"
#include "ads/network/i_geo_resolver.h"
#include "ads/network/i_ip_resolver.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/remote/static_request_manager.h"
#include "ads/network/state/persistant_state_manager.h"
#include "ads/network/state/runtime_state_manager.h"
#include "ads/network/user/advertising_id_resolver.h"
#include "ads/network/user/device_detector.h"
#include "ads/network/user/user_agent_provider.h"
#include "ads/network/user/user_detector.h"
#include "engine/data/json.h"
#include "tests/ads/network/ad_network_test.h"
#include "tests/backend/local_backend.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// A public address that the test hands out when it likes.
class TestIpResolver final : public Torvane::IIpResolver {
public:
    std::string IP() const override { return Ip; }
    void SubscribeOnIpResolved(const Engine::Owner* owner, Torvane::IpResolvedCallback callback) override {
        Listeners[owner] = std::move(callback);
    }
    void UnsubscribeOnIpResolved(const Engine::Owner* owner) override { Listeners.erase(owner); }

    void Resolve(const std::string& ip) {
        Ip = ip;
        for (const auto& [owner, listener] : std::map(Listeners)) {
            listener(ip);
        }
    }

    std::string Ip = "203.0.113.7";
    std::map<const Engine::Owner*, Torvane::IpResolvedCallback> Listeners;
};

/// The native-ads source and the media cache, as the network builds them, over the local server's stand-in of the
/// service at "http://brassvale.local/ads/native". The server's content holds small art for every house ad. The
/// network's log lines are kept in `Logs` rather than failing the test. The host object starts on the first frame, so
/// whatever must run at its start is made before the test steps.
class NativeAdsTest : public EngineTest {
protected:
    static constexpr const char* Endpoint = "http://brassvale.local/ads/native";

    NativeAdsTest();

    /// The operator's placements of the stand-in.
    void SetPlacements(const std::string& json) const;
    /// What the stand-in heard of the beacons, oldest first, once it has heard at least `count` of them.
    Engine::Json HeardBeacons(std::size_t count);
    /// Lines of that level that contain the text.
    int CountLogs(Torvane::LogType level, const std::string& text) const;
    /// The answer's body and status of a plain GET, with frames stepped until it comes.
    Engine::HttpResponse Fetch(const std::string& url);

    /// A PNG picture, and the video that every house ad serves.
    std::string PictureBytes(int side) const;
    static std::string VideoBytes();
    /// Runs frames until the flag is set.
    [[nodiscard]] bool StepUntilSet(const bool& flag) {
        return StepUntil([&flag] { return flag; }, 10);
    }

    LocalBackend Backend{DataFolder.Path()};
    std::vector<std::pair<Torvane::LogType, std::string>> Logs;
    Torvane::AdCommonSettings Common;
    Torvane::AdNetworkSettings Network{"QA"};
    Torvane::AdNetworkHelper& Helper;
    Torvane::UserAgentProvider UserAgent;
    Torvane::DeviceDetector Devices;
    Torvane::AppConfigProvider Config{Common, Network};
    Torvane::AdvertisingIdResolver AdvertisingIds{Common, Network, Config, "Linux"};
    Torvane::UserDetector Users{Network, AdvertisingIds};
    TestIpResolver Ip;
    TestGeoResolver Geo;
    Torvane::EpomQueryBuilder Queries{Common, Ip, UserAgent, Devices, AdvertisingIds};
    Torvane::EpomResponseSerializer Serializer{Common};
    Torvane::EpomRequestManager Requests{Common, Network, Helper, UserAgent, {Endpoint}, Serializer, Config, Queries};
    Torvane::StaticRequestManager StaticRequests{Common, Network, Helper, UserAgent};
    Torvane::CacheStateManager Files{Common, StaticRequests, DataFolder.Path()};
    Torvane::CachedRequestManager CachedRequests{Files};
    Torvane::EpomServiceManager Source{Common, Users, Requests, CachedRequests};
    Torvane::AmplitudeFilter Filter{Common, Network, Geo};
    Torvane::AmplitudeWrapper Amplitude{Common, Network, Helper, Users, Filter};
    Torvane::PersistantStateManager PersistantState{Common};
    Torvane::RuntimeStateManager RuntimeState;
    Torvane::AnalyticsHandler Analytics{Common, Network, Amplitude, Config, PersistantState, RuntimeState};
};

}  // namespace Testing
