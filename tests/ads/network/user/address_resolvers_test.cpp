/*
 * Checks how the caller's public address and country are asked over HTTP, and when they are asked
 * again. The fixture steps the engine in long frames so that minutes and half hours pass quickly,
 * while its peer counts the requests and sends the answers a test has set. Resolved addresses
 * reach subscribers through callbacks, and the country is read from its resolver. The tests tell
 * apart a failed request, an unusable answer, a changed network and a missing connection, because
 * each leads to a different next request.
 */
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/user/geo_resolver.h"
#include "ads/network/user/ip_resolver.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "tests/ads/network/ad_network_test.h"
#include "tests/support/test_web_server.h"

namespace Torvane {
namespace {

/// The address and country resolvers on the network's host object, against the local server or, where a test needs
/// the services to answer in a particular way, against a peer of its own at the studio's address.
class AddressResolversTest : public Testing::AdNetworkTest {
protected:
    /// Frames of a third of a second, as long as the engine lets one be.
    void PassSeconds(double seconds) {
        // Whole frames are run, so the time passed can exceed the request by up to one step: 1
        // second takes four frames, or 1.2 seconds, and 61 seconds take 204 frames, or 61.2.
        for (double passed = 0; passed < seconds; passed += StepLength) {
            StepOneFrameOf(StepLength);
        }
    }

    /// The studio's address leads to the test's own peer, which counts and answers as the test says.
    void UsePeer() {
        // The tests call UsePeer before they make a resolver, so that the very first request
        // already reaches this peer and is counted.
        Peer.Routes.Get("/ads/address/ip", [this](const httplib::Request&, httplib::Response& response) {
            ++IpAsked;
            response.status = IpStatus;
            response.set_content(IpAnswer, "text/plain");
        });
        Peer.Routes.Get("/ads/address/country/self", [this](const httplib::Request&, httplib::Response& response) {
            ++CountryAsked;
            response.set_content(CountryAnswer, "text/plain");
        });
        // The alias redirects the host name only, so the resolvers build their usual addresses and
        // the routes above must match those paths.
        Engine::Http::SetAlias("http://brassvale.local", {.Target = Peer.Start()});
    }

    // The fixture itself owns this subscription, so each address told by any resolver made here
    // lands in the one Resolved list, in the order of the calls.
    std::unique_ptr<IpResolver> MakeIpResolver(const AdNetworkSettings& network) {
        auto resolver = std::make_unique<IpResolver>(CommonSettings, network, Helper);
        resolver->SubscribeOnIpResolved(this, [this](const std::string& ip) { Resolved.push_back(ip); });
        return resolver;
    }

    // The step also sets how exact the timing checks can be: a limit is noticed at the first frame
    // after it, up to 0.3 seconds late.
    static constexpr double StepLength = 0.3;

    AdNetworkHelper& Helper = AdNetworkHelper::Create(CommonSettings);
    AdNetworkSettings Network{"QA"};
    Testing::TestWebServer Peer;
    // The HTTP server runs its handlers on threads of its own while the test thread reads the
    // counters, so both are atomic.
    std::atomic<int> IpAsked = 0;
    std::atomic<int> CountryAsked = 0;
    int IpStatus = 200;
    std::string IpAnswer = "203.0.113.7\n";
    // The fields are separated by semicolons, and the third one, "JPN", is what CountryCode
    // returns.
    std::string CountryAnswer = "203.0.113.7;JP;JPN;Japan";
    std::vector<std::string> Resolved;
};

TEST_F(AddressResolversTest, TheLocalServerTellsTheCallersAddressAndItsCountry) {
    const std::unique_ptr<IpResolver> addresses = MakeIpResolver(Network);
    GeoResolver countries(CommonSettings, Network, Helper);
    // Both resolvers work side by side, and the wait ends only once each has its answer.
    ASSERT_TRUE(StepUntil([&] { return !addresses->IP().empty() && !countries.CountryCode().empty(); }, 10));
    EXPECT_EQ(addresses->IP(), "127.0.0.1");
    EXPECT_EQ(countries.CountryCode(), "USA");
    EXPECT_EQ(countries.GetState(), GeoResolver::State::Done);

    // The same address again, after the network changed, still reaches every handler.
    Engine::Device::Facts().Name = "workshop";
    // The resolver looks at the network once a minute, so 61 seconds are sure to contain one look.
    PassSeconds(61);
    ASSERT_TRUE(StepUntil([&] { return Resolved.size() == 2; }, 10));
    EXPECT_EQ(Resolved, (std::vector<std::string>{"127.0.0.1", "127.0.0.1"}));
}

TEST_F(AddressResolversTest, AHandlerRemovedDuringACallStillHearsThatCallAndAnEndedOwnerHearsNothing) {
    UsePeer();
    const std::unique_ptr<IpResolver> addresses = MakeIpResolver(Network);
    Engine::Owner remover;
    Engine::Owner removed;
    auto ended = std::make_unique<Engine::Owner>();
    std::vector<std::string> heard;
    // Handlers are called in the order they subscribed, so this one runs before the handler it
    // removes. The call already under way must still reach that one.
    addresses->SubscribeOnIpResolved(&remover, [&](const std::string&) {
        heard.push_back("remover");
        addresses->UnsubscribeOnIpResolved(&removed);
    });
    addresses->SubscribeOnIpResolved(&removed, [&](const std::string&) { heard.push_back("removed"); });
    addresses->SubscribeOnIpResolved(ended.get(), [&](const std::string&) { heard.push_back("ended"); });
    // The owner ends before the first answer arrives, and that alone has to silence its handler,
    // with no call to unsubscribe.
    ended.reset();

    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }, 10));
    EXPECT_EQ(heard, (std::vector<std::string>{"remover", "removed"}));
    Engine::Device::Facts().Name = "workshop";
    PassSeconds(61);
    // The first round added two entries and the second adds only "remover", which makes three.
    // Unsubscribing the same owner again in that round must do no harm.
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 3; }, 10));
    EXPECT_EQ(heard.back(), "remover");
    // The fixture's own handler heard both rounds, so the removal touched only the one owner.
    EXPECT_EQ(Resolved.size(), 2);
}

TEST_F(AddressResolversTest, AnAnswerThatIsNoAddressIsAskedAgainOnlyOnceTheNetworkChanges) {
    UsePeer();
    IpAnswer = "no address here";
    const std::unique_ptr<IpResolver> addresses = MakeIpResolver(Network);
    // Waiting for the count as well as the state matters, because a resolver that has not asked
    // yet may be idle too.
    ASSERT_TRUE(StepUntil([&] { return addresses->GetState() == IpResolver::State::Idle && IpAsked == 1; }, 10));
    EXPECT_EQ(CountLogs("invalid IP found = 'no address here'"), 1);
    EXPECT_TRUE(Resolved.empty());

    PassSeconds(61);
    // The minute check did run, but the network is the same, and an unusable answer is not worth a
    // second request there.
    EXPECT_EQ(IpAsked, 1);
    Engine::Device::Facts().Name = "workshop";
    // The new answer ends in a carriage return and a newline, and both have to be trimmed.
    IpAnswer = "203.0.113.7\r\n";
    PassSeconds(61);
    ASSERT_TRUE(StepUntil([&] { return !Resolved.empty(); }, 10));
    EXPECT_EQ(IpAsked, 2);
    EXPECT_EQ(addresses->IP(), "203.0.113.7") << "trimmed";
}

TEST_F(AddressResolversTest, AFailedAnswerIsAskedAgainEveryMinute) {
    UsePeer();
    IpStatus = 500;
    const std::unique_ptr<IpResolver> addresses = MakeIpResolver(Network);
    // The idle clock starts full, so the first look at the network follows the first answer at once.
    ASSERT_TRUE(StepUntil([&] { return IpAsked == 2 && addresses->GetState() == IpResolver::State::Idle; }, 10));
    // About 50 seconds stay within the minute, and the 11 that follow bring the sum to 61.2, just
    // past the next check.
    PassSeconds(50);
    EXPECT_EQ(IpAsked, 2);
    PassSeconds(11);
    ASSERT_TRUE(StepUntil([&] { return IpAsked == 3 && addresses->GetState() == IpResolver::State::Idle; }, 10));
    // Each of the three requests logs its own failure, so the repeats are not silent.
    EXPECT_EQ(CountLogs("protocol error, responseCode = 500"), 3);
    EXPECT_TRUE(addresses->IP().empty());
}

TEST_F(AddressResolversTest, OfflineTheAddressIsAskedAtTheFirstMinuteCheckWithInternet) {
    UsePeer();
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    const std::unique_ptr<IpResolver> addresses = MakeIpResolver(Network);
    GeoResolver countries(CommonSettings, Network, Helper);
    // 70 seconds include a minute check, which must send nothing while there is no connection.
    PassSeconds(70);
    EXPECT_EQ(IpAsked, 0);
    EXPECT_EQ(CountryAsked, 0);

    Engine::Device::OverrideReachability(Engine::Reachability::LocalAreaNetwork);
    // One second online is too short to reach the next minute check. It is enough for the country
    // resolver, which does not wait for a check of that kind.
    PassSeconds(1);
    EXPECT_EQ(IpAsked, 0) << "the address waits for its minute check";
    ASSERT_TRUE(StepUntil([&] { return CountryAsked == 1; }, 10)) << "the country goes at the first frame online";
    // Any full minute holds one check, so the address must be asked by the end of it.
    PassSeconds(60);
    ASSERT_TRUE(StepUntil([&] { return addresses->IP() == "203.0.113.7"; }, 10));
}

TEST_F(AddressResolversTest, ACountryIsAskedEveryHalfHourUntilOneAnswerHoldsIt) {
    UsePeer();
    // Only two fields arrive, so there is no third one to take the country from.
    CountryAnswer = "203.0.113.7;JP";
    GeoResolver countries(CommonSettings, Network, Helper);
    ASSERT_TRUE(StepUntil([&] { return CountryAsked == 1 && countries.GetState() == GeoResolver::State::Idle; }, 10));
    EXPECT_EQ(CountLogs("is invalid response"), 1);

    CountryAnswer = "203.0.113.7;JP;;Japan";
    // The interval is passed in two parts: up to 60 seconds before its end nothing may be asked,
    // and the next 61 seconds step over the end.
    PassSeconds(GeoResolver::GeoCheckMinInterval - 60);
    EXPECT_EQ(CountryAsked, 1);
    PassSeconds(61);
    ASSERT_TRUE(StepUntil([&] { return CountryAsked == 2 && countries.GetState() == GeoResolver::State::Idle; }, 10));
    EXPECT_EQ(CountLogs("is invalid response"), 2) << "an empty third field holds no country";

    CountryAnswer = "203.0.113.7;JP;JPN;Japan";
    PassSeconds(GeoResolver::GeoCheckMinInterval);
    ASSERT_TRUE(StepUntil([&] { return countries.CountryCode() == "JPN"; }, 10));
    PassSeconds(GeoResolver::GeoCheckMinInterval + 1);
    // The count stays at three, two unusable answers and the good one, although another full
    // interval has passed.
    EXPECT_EQ(CountryAsked, 3) << "a known country is never asked again in the run";
}

TEST_F(AddressResolversTest, WithoutAPlatformOnlyTheAddressIsResolvedAndOnlyWhenAlwaysAsked) {
    UsePeer();
    const AdNetworkSettings always("");
    // The last argument switches off asking for the address when the platform is empty. The
    // settings above leave it at its default, which asks.
    const AdNetworkSettings never("", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, false);
    const std::unique_ptr<IpResolver> addresses = MakeIpResolver(always);
    const std::unique_ptr<IpResolver> idle = MakeIpResolver(never);
    GeoResolver countries(CommonSettings, always, Helper);
    ASSERT_TRUE(StepUntil([&] { return addresses->IP() == "203.0.113.7"; }, 10));
    PassSeconds(5);
    // Both address resolvers share the peer, so a count of one shows that the second never asked.
    EXPECT_EQ(IpAsked, 1);
    EXPECT_EQ(CountryAsked, 0);
    EXPECT_TRUE(idle->IP().empty());
}

}  // namespace
}  // namespace Torvane
