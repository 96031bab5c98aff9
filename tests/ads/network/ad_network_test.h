#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/analytics/amplitude_filter.h"
#include "ads/network/analytics/amplitude_wrapper.h"
#include "ads/network/analytics/analytics_handler.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/i_geo_resolver.h"
#include "ads/network/state/persistant_state_manager.h"
#include "ads/network/state/runtime_state_manager.h"
#include "ads/network/user/advertising_id_resolver.h"
#include "ads/network/user/user_detector.h"
#include "engine/data/json.h"
#include "server/local_server.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// A country that the test decides.
class TestGeoResolver final : public Torvane::IGeoResolver {
public:
    std::string Country;

    std::string CountryCode() const override { return Country; }
};

/// The network's analytics as the factory wires it, over the test's country.
struct NetworkAnalytics {
    NetworkAnalytics(const Torvane::AdCommonSettings& common, Torvane::AdNetworkSettings settings,
                     const Torvane::IGeoResolver& geo);

    ~NetworkAnalytics();

    Torvane::AdNetworkSettings Network;
    Torvane::AdNetworkHelper& Helper;
    Torvane::AppConfigProvider Config;
    Torvane::AdvertisingIdResolver AdvertisingIds;
    Torvane::UserDetector Users;
    Torvane::AmplitudeFilter Filter;
    Torvane::AmplitudeWrapper Wrapper;
    Torvane::RuntimeStateManager Runtime;
    Torvane::PersistantStateManager State;
    Torvane::AnalyticsHandler Handler;
};

/// The in-house network's pieces against a local server of the test's own, which stands in for the maker's ad CDN and
/// the product-analytics service at the studio's address. The CDN's files are written by the test.
class AdNetworkTest : public EngineTest {
protected:
    AdNetworkTest();

    /// Writes a file of the ad CDN, such as "torvane-ads-qa/configs/Brassvale_QA.json".
    void PutCdnFile(const std::string& path, const std::string& text);
    /// Links the studio's address to the test's server, as the fixture starts.
    void LinkServer();
    /// Takes the server away: every request is a connection error.
    void UnlinkServer();
    /// The product-analytics events that the server received, in order.
    std::vector<Engine::Json> ReceivedEvents();

    /// How many logged lines contain the text.
    int CountLogs(std::string_view text) const;

    /// Every line that the network logged, of any level.
    std::vector<std::string> Logs;
    /// Logs into `Logs`.
    Torvane::AdCommonSettings CommonSettings;

private:
    TemporaryFolder _content;
    Server::LocalServer _server;
};

}  // namespace Testing
