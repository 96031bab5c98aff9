/*
 * Checks which exchange address a user's country leads to, and how long a detected region lasts.
 * The fixture feeds a settable country to a region detector, whose region picks one of three
 * factory domains, and the endpoint manager adds the app's path to that domain. One test builds
 * this chain anew for each country, another keeps one chain alive while the country changes, and
 * the last uses a platform without an app config.
 */
#include <memory>
#include <string>

#include "ads/network/ad_network_settings.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/exchange/endpoint_factory.h"
#include "ads/network/exchange/endpoint_manager.h"
#include "ads/network/exchange/region_detector.h"
#include "ads/network/exchange/region_mapping.h"
#include "tests/ads/network/ad_network_test.h"
#include "tests/ads/network/exchange/exchange_doubles.h"

namespace Torvane {
namespace {

class EndpointRegionTest : public Testing::AdNetworkTest {
protected:
    std::string RequestUrlFor(const std::string& country, const std::string& platform = "QA") {
        Countries.Country = country;
        const AdNetworkSettings network(platform);
        AppConfigProvider appConfig(CommonSettings, network);
        // A known region stays fixed in its detector, so each call needs a new one; with a shared
        // one the USA row would decide the rows after it.
        RegionDetector regions(CommonSettings, Countries);
        EndpointManager endpoints(CommonSettings, network, regions, Factory, appConfig);
        return endpoints.CreateRequestUrl();
    }

    SettableCountry Countries;
    const EndpointFactory Factory{{{EndpointRegion::Europe, "https://eu.exchange.test"},
                                   {EndpointRegion::America, "https://us.exchange.test"},
                                   {EndpointRegion::Asia, "https://asia.exchange.test:8443"}}};
};

TEST_F(EndpointRegionTest, TheCountryChoosesTheRegionsEndpointAndEuropeServesTheRest) {
    // Matching respects case: "USA" leads to America, while "usa" falls back to Europe like the
    // empty code and the unlisted "ATA".
    const std::pair<const char*, const char*> cases[] = {
        {"USA", "https://us.exchange.test/brassvale-qa"},
        {"JPN", "https://asia.exchange.test:8443/brassvale-qa"},
        {"ZAF", "https://asia.exchange.test:8443/brassvale-qa"},
        {"AUS", "https://asia.exchange.test:8443/brassvale-qa"},
        {"TUR", "https://asia.exchange.test:8443/brassvale-qa"},
        {"RUS", "https://eu.exchange.test/brassvale-qa"},
        {"", "https://eu.exchange.test/brassvale-qa"},
        {"ATA", "https://eu.exchange.test/brassvale-qa"},
        {"usa", "https://eu.exchange.test/brassvale-qa"},
    };
    for (const auto& [country, url] : cases) {
        EXPECT_EQ(RequestUrlFor(country), url) << country;
    }
    EXPECT_EQ(RegionMapping::Count(), 248u);
}

TEST_F(EndpointRegionTest, AnUnknownCodeIsLookedUpAndWarnedOfAtEveryBuildWhileAKnownOneStays) {
    const AdNetworkSettings network("QA");
    AppConfigProvider appConfig(CommonSettings, network);
    RegionDetector regions(CommonSettings, Countries);
    EndpointManager endpoints(CommonSettings, network, regions, Factory, appConfig);
    // The two-letter code is not known, so no region is kept and both builds look it up and warn.
    // That is why "USA" can still be detected afterwards, and "JPN" can't.
    Countries.Country = "US";
    endpoints.CreateRequestUrl();
    endpoints.CreateRequestUrl();
    EXPECT_EQ(CountLogs("unknown country code = 'US'"), 2);

    Countries.Country = "USA";
    EXPECT_EQ(endpoints.SelectDomain(), "https://us.exchange.test");
    Countries.Country = "JPN";
    EXPECT_EQ(regions.UserRegion(), EndpointRegion::America) << "fixed for the run";
    EXPECT_EQ(CountLogs("endpoint region = America detected from country code = 'USA'"), 1);
}

TEST_F(EndpointRegionTest, WithoutAnAppConfigTheUrlIsEmptyAndTheErrorIsLoggedEachTime) {
    EXPECT_EQ(RequestUrlFor("USA", "Nowhere"), "");
    EXPECT_EQ(RequestUrlFor("USA", "Nowhere"), "");
    EXPECT_EQ(CountLogs("CreateRequestUrl: no config provided for platform 'Nowhere'"), 2);
}

}  // namespace
}  // namespace Torvane
