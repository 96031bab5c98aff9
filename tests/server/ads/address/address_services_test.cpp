/*
 * Asks the ad server for the caller's address and for the country of an address, with the caller's
 * address set by each test. Country answers hold the address, two country codes and a name,
 * separated by semicolons.
 */
#include "server/ads/address/address_services.h"

#include <gmock/gmock.h>

#include "server/ads/ad_server.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

class AddressServicesTest : public testing::Test {
protected:
    Reply Get(const std::string& path, const std::string& caller = "198.51.100.23") const {
        return Ads.Answer({.Method = "GET", .Path = "/ads/address/" + path, .RemoteAddress = caller});
    }

    Testing::TemporaryFolder Content;
    // Declared after Content, because its initialiser reads the folder's path.
    AdServer Ads{{.ContentDirectory = Content.Path()}};
};

TEST_F(AddressServicesTest, TheCallerHearsItsOwnAddressAndTheCountryOfAny) {
    EXPECT_EQ(Get("ip").Body, "198.51.100.23");
    EXPECT_EQ(Get("ip").ContentType, "text/plain");
    EXPECT_EQ(Get("country/self").Body, "198.51.100.23;BR;BRA;Brazil");
    EXPECT_EQ(Get("country/self", "127.0.0.1").Body, "127.0.0.1;US;USA;United States");

    // Private addresses count as the United States, as loopback does above. An address of unknown
    // country is still answered, with its three country fields empty.
    const std::pair<const char*, const char*> cases[] = {
        {"192.168.4.20", "192.168.4.20;US;USA;United States"},
        {"192.0.2.1", "192.0.2.1;GB;GBR;United Kingdom"},
        {"203.0.113.255", "203.0.113.255;JP;JPN;Japan"},
        {"8.8.8.8", "8.8.8.8;;;"},
    };
    for (const auto& [address, answer] : cases) {
        EXPECT_EQ(Get(std::string("country/") + address).Body, answer);
    }
    EXPECT_EQ(Get("country/not-an-address").Status, 400);
    // Without a caller address there is nothing for self to stand for, so the request is refused.
    EXPECT_EQ(Get("country/self", "").Status, 400);
    EXPECT_EQ(Ads.Answer({.Method = "POST", .Path = "/ads/address/ip"}).Status, 405);
}

}  // namespace
}  // namespace Server
