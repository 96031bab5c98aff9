/*
 * Follows shows from the TryShow calls to their closed events, with a test network in place of the
 * real one. A started show stays in Network->Shows until the test ends it with Finish and a
 * reason, so a test can look at the module both during and after a show. The fixture collects
 * closed events, watch events and logs, which the tests then compare. Tests that need the network
 * enable it before Make, because an own ad needs a window that this fixture does not have.
 */
#include <stdexcept>

#include "ads/module/state/ad_unit_state.h"
#include "engine/device/device.h"
#include "tests/ads/module/ad_module_fixture.h"

namespace Torvane::Testing {
namespace {

// With one ad of each kind and a daily limit of 1, a single counted watch uses up that kind for
// the day.
constexpr const char* OneAdADay = R"({"InterstitialRules": {"Normal": {"DailyLimit": 1}},
    "RewardedRules": {"Normal": {"DailyLimit": 1}},
    "Interstitials": [{"Id": "kites", "Image": "kites.png", "Url": "https://brassvale.games/copper-kites"}],
    "RewardedVideos": [{"Id": "tides", "Video": "tides.webm"}]})";

using AdSystemShowTest = AdModuleTest;

TEST_F(AdSystemShowTest, ANetworkShowEndsInOneClosedEventWithItsWatchEvent) {
    Settings.IsNetworkEnabled = true;
    AdSystem& module = Make();
    Configure(OneAdADay);

    // True means only that the show has started. The closed event waits for Finish.
    ASSERT_TRUE(module.TryShowInterstitial("level_end", true, true, std::nullopt));
    EXPECT_EQ(InterstitialClosedCount, 0);
    Network->Finish(CloseReason::Completed);
    EXPECT_EQ(InterstitialClosedCount, 1);
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].Name, "ad_interstitial");
    EXPECT_EQ(Events[0].Parameters["ad_network_source"].AsString(), "epom");
    EXPECT_EQ(Events[0].Parameters["ad_network_version"].AsString(), "2.3.11");
    // The watch is counted before its event is built, so the first event of the day says 1.
    EXPECT_EQ(Events[0].Parameters["daily_watch_count"].AsInt(), 1);
    EXPECT_FALSE(Events[0].Parameters.Contains("creative_id"));

    // The caller's properties repeat the default key ad_placement. The default value wins and the
    // clash is logged, while coins passes through unchanged.
    ASSERT_TRUE(module.TryShowRewardedVideo(
        "double", true, true, [] { return Engine::Json::Object({{"coins", 5}, {"ad_placement", "elsewhere"}}); },
        AdError("no_fill", "no ads available")));
    Network->Finish(CloseReason::Cancelled);
    EXPECT_EQ(RewardedClosed, std::vector<bool>{false});
    const Engine::Json& rewarded = Events.back().Parameters;
    EXPECT_EQ(rewarded["coins"].AsInt(), 5);
    EXPECT_EQ(rewarded["ad_placement"].AsString(), "double");
    EXPECT_EQ(CountLog("key 'ad_placement' is duplicated in custom & default event properties"), 1);
    // The error handed to the call is written after the other properties, so its description is
    // the last member.
    EXPECT_EQ(rewarded.Members().back().Key, "is_error_description");
    EXPECT_FALSE(rewarded.Contains("offline_mode"));
    // The cancelled video still counts as a watch.
    EXPECT_EQ(module.RewardedLogic().InternalCurrentDayWatchCount(), 1);
}

TEST_F(AdSystemShowTest, AFallbackThatCannotStartStillEndsTheShow) {
    Settings.IsNetworkEnabled = true;
    AdSystem& module = Make();
    Configure(OneAdADay);

    // The failed show's own watch reaches the daily limit, so no fallback is ready.
    ASSERT_TRUE(module.TryShowInterstitial("level_end", true, true, std::nullopt));
    Network->Finish(CloseReason::Error_VideoTimeout);
    EXPECT_EQ(InterstitialClosedCount, 1);
    EXPECT_TRUE(Network->Shows.empty());
    // A failed network show is counted as a watch but sends no watch event.
    EXPECT_TRUE(Events.empty());

    // The rewarded show falls back to an interstitial, but the first half of this test has already
    // used up the day's one interstitial. Nothing can follow, so the show closes without a reward.
    ASSERT_TRUE(module.TryShowRewardedVideo("double", true, true, {}, std::nullopt));
    Network->Finish(CloseReason::Error_VideoError);
    EXPECT_EQ(RewardedClosed, std::vector<bool>{false});
    EXPECT_TRUE(HasLog("try to show interstitial from fallback config"));
}

TEST_F(AdSystemShowTest, AFailedNetworkShowGoesOnToTheFallbackOnceAndIsCountedTwice) {
    Settings.IsNetworkEnabled = true;
    AdSystem& module = Make();
    // Without rules no limit is reached by the failed show, so here the fallback can start.
    Configure(R"({"Interstitials": [{"Id": "kites", "Image": "kites.png"}]})");

    ASSERT_TRUE(module.TryShowInterstitial("level_end", true, true, std::nullopt));
    Network->Finish(CloseReason::Error_InvalidResponse);
    // The fallback goes to the network again while it is enabled, and its failure ends the show.
    ASSERT_EQ(Network->Shows.size(), 1u);
    EXPECT_EQ(InterstitialClosedCount, 0);
    Network->Finish(CloseReason::NotAvailable);
    EXPECT_EQ(InterstitialClosedCount, 1);
    // Both the failed show and its failed fallback are counted. A fallback gets no fallback of its
    // own, which is why the second failure closes the show.
    EXPECT_EQ(module.InterstitialLogic().InternalCurrentDayWatchCount(), 2);
}

TEST_F(AdSystemShowTest, AShowThatCannotStartFiresNothing) {
    AdSystem& module = Make();
    Configure(OneAdADay);
    // Without the network, an own ad needs the window, which this test has not.
    EXPECT_FALSE(module.TryShowInterstitial("level_end", true, true, std::nullopt));
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    // Offline, the rewarded video is held back while the interstitial still counts as ready.
    EXPECT_FALSE(module.IsRewardedVideoReady());
    EXPECT_TRUE(module.IsInterstitialReady());
    EXPECT_TRUE(module.ShouldShowNextInterstitial());
    EXPECT_EQ(InterstitialClosedCount, 0);
    // Nothing was written to the history. A counted watch would have used up the daily limit of 1,
    // and the interstitial above would not be ready.
    EXPECT_TRUE(module.InterstitialLogic().History().CurrentDayEntries.empty());
}

TEST_F(AdSystemShowTest, AClickOpensOnlyWebAndStoreLinks) {
    AdSystem& module = Make();
    std::vector<std::string> opened;
    Engine::Device::OnLinkOpened().Add(this, [&opened](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://brassvale.games/copper-kites", "market://details?id=kites", "file:///etc/passwd",
                            "javascript:alert(1)", "", "steam://run/1"}) {
        // A state with nothing but its address is enough, since consuming an ad opens its link
        // without a window. Of the six addresses the https and market ones open, and the other
        // four, the empty one among them, are logged as refused.
        module.ConsumeAdUnit(RewardedAdUnitState(AdUnitStateFields{.Url = url}));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://brassvale.games/copper-kites", "market://details?id=kites"}));
    EXPECT_EQ(CountLog("Torvane.AdSystem.ConsumeAdUnit: refused link"), 4);
}

TEST_F(AdSystemShowTest, PurchasesReachTheNetworkOnlyWhileItIsEnabled) {
    Make().RegisterIAP(4.99);
    EXPECT_TRUE(Network->Purchases.empty());
    Settings.IsNetworkEnabled = true;
    Make().RegisterIAP(1.99);
    // The purchase of 4.99 made while the network was off is not handed over later.
    EXPECT_EQ(Network->Purchases, std::vector<double>{1.99});
}

TEST_F(AdSystemShowTest, AClosedEventReachesEachSubscriberOfItsMomentDespiteOneThatFails) {
    Settings.IsNetworkEnabled = true;
    AdSystem& module = Make();
    Configure(R"({"Interstitials": [{"Id": "kites", "Image": "kites.png"}]})");
    std::vector<std::string> calls;
    // This listener stands before the next one and both adds a listener and throws, so the first
    // show tests two things at once: who belongs to an event that is already firing, and whether
    // the rest are still called.
    const ClosedListenerId failing = module.OnInterstitialAdClosedEvent().Add([&] {
        calls.push_back("failing");
        // Takes part from the next show on.
        module.OnInterstitialAdClosedEvent().Add([&] { calls.push_back("late"); });
        throw std::runtime_error("the host's sink broke");
    });
    module.OnInterstitialAdClosedEvent().Add([&] { calls.push_back("after"); });

    ASSERT_TRUE(module.TryShowInterstitial("level_end", true, true, std::nullopt));
    Network->Finish(CloseReason::Completed);
    EXPECT_EQ(calls, (std::vector<std::string>{"failing", "after"}));
    // The fixture's own listener was reached as well.
    EXPECT_EQ(InterstitialClosedCount, 1);
    EXPECT_EQ(CountLog("FireInterstitialAdClosedEvent: event handler exception = the host's sink broke"), 1);

    module.OnInterstitialAdClosedEvent().Remove(failing);
    calls.clear();
    ASSERT_TRUE(module.TryShowInterstitial("level_end", true, true, std::nullopt));
    Network->Finish(CloseReason::Cancelled);
    // The failing listener ran once, so it added "late" once. The calls keep the order in which
    // the listeners subscribed.
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "late"}));
}

TEST_F(AdSystemShowTest, AVideoThatTheBuildCarriesIsReadyAndPlaysWithoutADownload) {
    AdSystem& module = Make();
    Configure(R"({"RewardedVideos": [{"Id": "lights", "Video": "harbour-lights.webm"}]})");
    // Loading all resources sets up the records from the configuration, and the second call then
    // checks them, which is where the video is found among the build's own.
    module.ResourceManager().LoadAllRemoteResources();
    module.ResourceManager().TryLoadRemoteResources();
    EXPECT_TRUE(module.ResourceManager().FindResource("harbour-lights.webm")->Ready);
    EXPECT_TRUE(HasLog("resource 'harbour-lights.webm' already found in resources at 'AdSystem/harbour-lights'"));

    const std::shared_ptr<IAdUnitState> unit = module.RewardedLogic().CreateAdUnitForPlacement("double", false);
    ASSERT_TRUE(unit);
    // A video from the build is named by its resource path without the extension, and the address
    // stays empty, so a player has only one source to choose.
    EXPECT_EQ(unit->VideoClip(), "AdSystem/harbour-lights");
    EXPECT_TRUE(unit->VideoUrl().empty());
}

}  // namespace
}  // namespace Torvane::Testing
