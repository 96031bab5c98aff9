#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ads/common/ad_common_settings.h"
#include "ads/network/i_geo_resolver.h"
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
