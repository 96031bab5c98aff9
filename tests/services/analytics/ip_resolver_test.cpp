#include "services/analytics/package/ip_resolver.h"

#include <atomic>

#include <gmock/gmock.h>

#include "services/analytics/package/custom_analytics_settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Tvn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The resolver with a what-is-my-address service of the test's own, on a device whose network the test decides.
class IpResolverTest : public Testing::EngineTest {
protected:
    IpResolverTest() {
        Service.Routes.Get("/ip", [this](const httplib::Request&, httplib::Response& response) {
            ++Asked;
            response.set_content(Answer, "text/plain");
        });
        Settings.IpServiceUrl = Service.Start() + "/ip";
    }

    /// Frames as the pipeline runs them, the resolver's update in each, until the condition holds.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition()) {
                return true;
            }
            Resolver.Update();
            Step();
        }
        return condition();
    }

    /// A minute of frames, and then until the service's answer, if one was asked for, has come.
    void RunMinute() {
        RunUntil([] { return false; }, 61);
        EXPECT_TRUE(RunUntil([&] { return Resolver.GetState() != IpResolver::State::InProgress; }, 10));
    }

    Testing::TestWebServer Service;
    std::atomic<int> Asked = 0;
    std::string Answer = "203.0.113.7\n";
    Engine::Reachability Network = Engine::Reachability::NotReachable;
    CustomAnalyticsSettings Settings{nullptr, "google", "",    "app", "key",   "1.0", [] { return true; },       {},
                                     {},      {},       false, true,  nullptr, true,  [this] { return Network; }};
    std::vector<std::string> Found;
    IpResolver Resolver{Settings, *this, [this](const std::string& ip) { Found.push_back(ip); }};
};

TEST_F(IpResolverTest, AnOfflineDeviceAsksOnlyOnceItIsOnlineAndGetsTheAddressWithoutTheLineBreak) {
    Resolver.Update();
    EXPECT_EQ(Resolver.GetState(), IpResolver::State::Idle);
    RunMinute();
    EXPECT_EQ(Asked, 0);

    Network = Engine::Reachability::LocalAreaNetwork;
    RunMinute();
    EXPECT_THAT(Found, ElementsAre("203.0.113.7"));
    // Nothing changed since: the address is not asked for again.
    RunMinute();
    EXPECT_EQ(Asked, 1);
    // From the local network to the carrier's: a new request within a minute.
    Network = Engine::Reachability::CarrierDataNetwork;
    RunMinute();
    EXPECT_EQ(Asked, 2);
}

TEST_F(IpResolverTest, AnAnswerThatIsNoAddressIsAskedAgainAMinuteLater) {
    Network = Engine::Reachability::LocalAreaNetwork;
    Answer = "<html>busy</html>";
    Resolver.Update();
    EXPECT_TRUE(RunUntil([&] { return Resolver.GetState() == IpResolver::State::Idle; }, 10));
    EXPECT_EQ(Asked, 1);
    EXPECT_THAT(Found, IsEmpty());
    Answer = "198.51.100.4";
    RunMinute();
    EXPECT_EQ(Asked, 2);
    EXPECT_THAT(Found, ElementsAre("198.51.100.4"));
}

}  // namespace
}  // namespace Tvn
