/*
 * Plays the mediation client against a local server, from loading an ad to the events that a show
 * raises. The fixture writes the ad configuration into the server's content folder, points the ads
 * address at that server and records the client's events in the order they come. Start initialises
 * the client, asks for both kinds of ad and steps the engine so that answers can arrive.
 * ScriptedDisplay then ends each show with the outcome that the test has set.
 */
#include "services/ads/mediation/http_mediation_sdk.h"

#include <fstream>

#include "engine/net/http.h"
#include "server/local_server.h"
#include "tests/support/engine_test.h"

namespace Services {
namespace {

using namespace testing;

/// Ends each show as the test says, at once.
class ScriptedDisplay final : public IMediationAdDisplay {
public:
    // Read at each show, so a test can change it between two shows.
    MediationShowOutcome Outcome = MediationShowOutcome::Completed;
    std::vector<MediationCreative> Shown;

    // Both callbacks run before this returns, start first, so a whole show is over within the call
    // that began it.
    void Show(const MediationCreative& creative, MediationAdKind /*kind*/, std::function<void()> onStarted,
              std::function<void(MediationShowOutcome)> onEnded) override {
        Shown.push_back(creative);
        onStarted();
        onEnded(Outcome);
    }
};

class HttpMediationSdkTest : public Testing::EngineTest {
protected:
    HttpMediationSdkTest() {
        SetConfig(R"({"enabled": true, "appKeys": ["app-1"], "fill": {"rewardedVideo": true, "interstitial": true},
                      "revenue": {"rewardedVideo": 0.25, "interstitial": 0.1}})");
        // The client is built with a fixed address, while the server's real one is known only once
        // it runs; the alias joins the two.
        Engine::Http::SetAlias("http://ads.local", {.Target = _server.GetUrl(), .IsEmbedded = true});
        Sdk.SetDisplay(&Display);
        Sdk.GetEvents().RewardedVideoRewarded.Add(&_listener, [this] { Events.push_back("rewarded"); });
        Sdk.GetEvents().RewardedVideoClosed.Add(&_listener, [this] { Events.push_back("closed"); });
        Sdk.GetEvents().InterstitialShowSucceeded.Add(&_listener, [this] { Events.push_back("interstitial shown"); });
        Sdk.GetEvents().InterstitialClosed.Add(&_listener, [this] { Events.push_back("interstitial closed"); });
        // The error code is recorded as text among the other events, so a failed show reads as
        // "520" in the same list.
        Sdk.GetEvents().RewardedVideoShowFailed.Add(
            &_listener, [this](const MediationError& error) { Events.push_back(std::to_string(error.Code)); });
        Sdk.GetEvents().ImpressionSucceeded.Add(
            &_listener, [this](const MediationImpression& impression) { Impressions.push_back(impression); });
    }

    // Replaces the whole file. It is called in mid-test too, and the running server must then
    // answer by the new content.
    void SetConfig(const std::string& json) {
        std::filesystem::create_directories(_content / "ads");
        std::ofstream(_content / "ads/mediation.json") << json;
    }

    // Initialising comes before loading, and the steps after it give the requests time to be
    // answered.
    void Start(const std::string& appKey = "app-1") {
        Sdk.InitAdQuality(appKey, {.UserId = "player-1"});
        Sdk.Init(appKey);
        Sdk.LoadRewardedVideo();
        Sdk.LoadInterstitial();
        Step(4);
    }

    ScriptedDisplay Display;
    HttpMediationSdk Sdk{"http://ads.local/ads/mediation/"};
    std::vector<std::string> Events;
    std::vector<MediationImpression> Impressions;

private:
    // Declared before the server, whose initialiser reads it: members are built in the order of
    // their declaration.
    std::filesystem::path _content = DataFolder.Path() / "content";
    Server::LocalServer _server{
        {.DataDirectory = DataFolder.Path() / "server", .ContentDirectory = _content, .ThreadCount = 2, .Seed = 1}};
    // Declared last, so it is destroyed first, before the lists that the handlers write to.
    Engine::Owner _listener;
};

TEST_F(HttpMediationSdkTest, ARewardedVideoWatchedToItsEndRewardsThenClosesAndReportsItsImpression) {
    Start();
    ASSERT_TRUE(Sdk.IsRewardedVideoAvailable());
    Sdk.ShowRewardedVideo();
    // Showing uses the ad up at once, so a second show needs a load of its own.
    EXPECT_FALSE(Sdk.IsRewardedVideoAvailable());
    Step(2);
    // The second video is closed before its end, so it adds a "closed" but no "rewarded".
    Display.Outcome = MediationShowOutcome::Closed;
    Sdk.LoadRewardedVideo();
    Step(2);
    Sdk.ShowRewardedVideo();
    Step(2);

    EXPECT_THAT(Events, ElementsAre("rewarded", "closed", "closed"));
    ASSERT_EQ(Display.Shown.size(), 2u);
    EXPECT_THAT(Display.Shown[0].VideoUrl, AllOf(StartsWith("http://"), EndsWith("/video.webm")));
    EXPECT_NE(Display.Shown[0].Title, Display.Shown[1].Title);
    // Both shows count as impressions, also the one that was closed early. Each brings 0.25, so
    // the lifetime revenue at the second is 0.25 + 0.25 = 0.5.
    ASSERT_EQ(Impressions.size(), 2u);
    EXPECT_EQ(Impressions[0].Revenue, 0.25);
    EXPECT_EQ(Impressions[1].LifetimeRevenue, 0.5);
    EXPECT_EQ(Impressions[1].AdUnit, "rewardedVideo");
}

TEST_F(HttpMediationSdkTest, AnInterstitialReportsItsShowAndItsClose) {
    Start();
    Display.Outcome = MediationShowOutcome::Completed;
    Sdk.ShowInterstitial();

    // No step is needed before this check, because the display has ended the show inside
    // ShowInterstitial.
    EXPECT_THAT(Events, ElementsAre("interstitial shown", "interstitial closed"));
}

TEST_F(HttpMediationSdkTest, WithoutAnAdToShowTheShowFails) {
    struct Case {
        std::string Config;
        std::string AppKey;
    };
    // Three reasons for having no ad: mediation is switched off, this kind is not filled, or the
    // app key is not on the list. All of them end in the same code, 509.
    for (const auto& [config, appKey] : std::vector<Case>{
             {R"({"enabled": false, "appKeys": ["app-1"], "fill": {"rewardedVideo": true}})", "app-1"},
             {R"({"enabled": true, "appKeys": ["app-1"], "fill": {"rewardedVideo": false}})", "app-1"},
             {R"({"enabled": true, "appKeys": ["app-1"], "fill": {"rewardedVideo": true}})", "other-app"},
         }) {
        SetConfig(config);
        // A new client for each case, so that nothing loaded under an earlier configuration can be
        // shown.
        HttpMediationSdk sdk{"http://ads.local/ads/mediation/"};
        sdk.SetDisplay(&Display);
        std::vector<int> failures;
        sdk.GetEvents().RewardedVideoShowFailed.Add(
            &sdk, [&](const MediationError& error) { failures.push_back(error.Code); });
        sdk.Init(appKey);
        sdk.LoadRewardedVideo();
        Step(4);
        EXPECT_FALSE(sdk.IsRewardedVideoAvailable()) << config << appKey;
        sdk.ShowRewardedVideo();
        EXPECT_THAT(failures, ElementsAre(509)) << config << appKey;
    }
    // The clients share the fixture's display, so this covers all three cases: none may reach it.
    EXPECT_THAT(Display.Shown, IsEmpty());
}

TEST_F(HttpMediationSdkTest, AnAdThatCannotBeDisplayedFailsAndGivesNoReward) {
    Start();
    Display.Outcome = MediationShowOutcome::Failed;
    Sdk.ShowRewardedVideo();

    // The display reports a start even for a show that fails, yet neither a reward nor a close may
    // follow from that.
    EXPECT_THAT(Events, ElementsAre("520"));
}

}  // namespace
}  // namespace Services
