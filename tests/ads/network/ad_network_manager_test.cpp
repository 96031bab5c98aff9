/*
 * Tests the ad network from the factory to the host's callbacks. Most tests replace the ad source
 * with TestAdSource, which keeps requests until the test answers them, so the order of events is
 * under the test's control. A typical run puts the remote switch, builds the network, shows an ad,
 * answers it, works the window and checks the recorded finishes, beacons and analytics events. The
 * last fixture instead runs the network's own sources against a server with the shipped content.
 */
#include "ads/network/ad_network_manager.h"

#include "ads/common/ad_window_manager.h"
#include "ads/network/ad_network_factory.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/state/persistant_state_manager.h"
#include "ads/window/ad_window_controls.h"
#include "engine/assets/files.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "tests/ads/network/ad_network_test.h"

namespace Torvane {
namespace {

using namespace testing;

/// An ad source that answers each request when the test says, and keeps the beacons it was sent.
class TestAdSource final : public IServiceManager, public IRequestManager, public IServiceMonitor {
public:
    // A stored request with both of its callbacks; the test answers by calling one of them.
    struct Pending {
        AdRequest Request;
        bool IsRewarded = false;
        AdFinishCallback OnAdError;
        CompleteAdResponseCallback OnCompleteAdReady;
    };

    // Nothing is answered within the call, so a test can look at the network while a show is still
    // waiting.
    void ProcessInterstitialAdRequest(AdRequest request, AdFinishCallback onAdError,
                                      CompleteAdResponseCallback onCompleteAdReady) override {
        Requests.push_back({std::move(request), false, std::move(onAdError), std::move(onCompleteAdReady)});
    }
    void ProcessRewardedAdRequest(AdRequest request, AdFinishCallback onAdError,
                                  CompleteAdResponseCallback onCompleteAdReady) override {
        Requests.push_back({std::move(request), true, std::move(onAdError), std::move(onCompleteAdReady)});
    }
    // Does nothing and never calls back, as the source answers on the level of whole ads.
    void SendRequest(AdRequestData /*request*/, AdResponseCallback /*onRequestDone*/) override {}
    void LoadImpressionImage(const std::string& imageUrl, std::function<void(bool success)> onCompleted) override {
        Impressions.push_back(imageUrl);
        // Answers within the call, so the network hears of the loaded impression before this
        // method returns.
        onCompleted(true);
    }
    void SendClickTrackingRequest(const std::string& url) override { Clicks.push_back(url); }
    bool IsServiceAvailable(bool /*force*/) override { return true; }

    /// Fails every request made so far that is not a preload, or answers it with a picture ad.
    void FailLive(CloseReason reason) {
        // The requests are taken out of the list before any callback runs. A callback may
        // therefore start a new request, which appends to Requests, without disturbing this loop.
        for (Pending& pending : TakeLive()) {
            pending.OnAdError(reason,
                              AdData::ErrorWithResponse(AdResponse::Empty(
                                  pending.IsRewarded ? "RewardedVideo" : "Interstitial", pending.Request.PlacementName,
                                  pending.IsRewarded, {.Url = "http://ads.test/ad", .Request = "q=1", .Response = "{}"},
                                  ErrorDto{"ServerError", "busy"})));
        }
    }
    void AnswerLive(const std::string& redirectUrl) {
        for (Pending& pending : TakeLive()) {
            // The time is put on the request's timer before the ad is handed over, so it is there
            // when the network handles the answer.
            pending.Request.RequestTimer->Record("full_request_time", 0.25f);
            pending.OnCompleteAdReady(PictureAd(pending, redirectUrl));
        }
    }
    /// Answers with a video ad whose file is not there.
    void AnswerLiveWithBrokenVideo() {
        for (Pending& pending : TakeLive()) {
            CompleteAdResponse response = PictureAd(pending, "");
            // Replaces the whole ad unit, so the picture and the app texts are gone and the
            // missing video is all that is left to show.
            response.AdUnit =
                AdUnit{.VideoAd = VideoAdUnit{.VideoUrl = "http://brassvale.local/ads/network/none.webm"}};
            pending.OnCompleteAdReady(response);
        }
    }

    std::vector<Pending> Requests;
    std::vector<std::string> Impressions;
    std::vector<std::string> Clicks;

private:
    /// The requests of shows; the cache's preloads stay unanswered.
    std::vector<Pending> TakeLive() {
        std::vector<Pending> live;
        std::erase_if(Requests, [&live](Pending& pending) {
            // The placement's prefix is what tells a show from a preload here. A test that shows
            // an ad through this source must use a name beginning with "show_", or its request is
            // never answered.
            if (pending.Request.PlacementName.starts_with("show_")) {
                live.push_back(std::move(pending));
                return true;
            }
            return false;
        });
        return live;
    }

    static CompleteAdResponse PictureAd(const Pending& pending, const std::string& redirectUrl) {
        // A tiny picture made in memory, so that showing the ad needs no download.
        Engine::Bitmap bitmap(4, 4);
        AdUnit unit{.StaticAd = StaticAdUnit{Engine::Sprite::FromBitmap(bitmap)},
                    .AppMetadata = {.AppTitle = "Copper Kites", .AppDescription = "Kites of copper"}};
        // The tests compare these texts with what the host and the server receive. An empty
        // redirect URL stands for an ad without one.
        return CompleteAdResponse{.AdType = pending.IsRewarded ? "RewardedVideo" : "Interstitial",
                                  .PlacementName = pending.Request.PlacementName,
                                  .IsRewardedAd = pending.IsRewarded,
                                  .AdUnit = std::move(unit),
                                  .RedirectUrl = redirectUrl,
                                  .ImpressionUrl = "http://ads.test/impression",
                                  .ClickUrl = "http://ads.test/click",
                                  .AdCompanyId = "company",
                                  .AdUnitId = "ad-set",
                                  .PlacementId = "placement-7"};
    }
};

/// A public address that the test announces.
class TestIpResolver final : public IIpResolver {
public:
    std::string IP() const override { return ""; }
    // Keeps the callback for the test to call and ignores the owner, which is why unsubscribing
    // clears the whole list.
    void SubscribeOnIpResolved(const Engine::Owner* /*owner*/, IpResolvedCallback callback) override {
        Listeners.push_back(std::move(callback));
    }
    void UnsubscribeOnIpResolved(const Engine::Owner* /*owner*/) override { Listeners.clear(); }

    std::vector<IpResolvedCallback> Listeners;
};

/// One show's outcome, as the host hears it.
struct Finish {
    // Finishes are stored in the order they come in, so their count shows whether a show ended
    // more than once.
    CloseReason Reason;
    AdData Data;
};

class AdNetworkManagerTest : public Testing::AdNetworkTest {
protected:
    /// A network for the platform over the test's source, with the remote switch answered.
    std::shared_ptr<IAdNetwork> Build(const std::string& platform = "QA",
                                      AdWindowSettings windowSettings = AdWindowSettings({}, false)) {
        // The shared pointer has a deleter that does nothing, because Geo belongs to the fixture
        // and must not be deleted with the settings. The last argument replaces the opening of
        // links by a note in Opened.
        const AdNetworkSettings settings(platform, {}, {}, {}, {}, std::shared_ptr<IGeoResolver>(&Geo, [](auto*) {}),
                                         {}, {}, {}, {}, {}, {},
                                         [this](const std::string& url) { Opened.push_back(url); });
        // One object plays all three parts of the source. It is passed by plain pointer and so has
        // to outlive the network.
        std::shared_ptr<IAdNetwork> network = AdNetworkFactory::Create(
            CommonSettings, settings, windowSettings, {.Requests = &Source, .Service = &Source, .Monitor = &Source});
        // Waits until the remote switch has been answered, whatever the answer. A platform without
        // an app config may never get that far, so a network that is not ready passes as well.
        EXPECT_TRUE(StepUntil([&] { return Manager(*network).Status() != AdNetworkStatus::ConfigNotYetReady; }, 40) ||
                    !network->IsReadyToUse());
        return network;
    }

    // The interface has no status, so the tests look at the class behind it. The cast to a
    // reference throws if the factory returned another type.
    static AdNetworkManager& Manager(IAdNetwork& network) { return dynamic_cast<AdNetworkManager&>(network); }

    // Writes the file of the QA app, so it has no effect on a network built for another platform.
    void PutSwitch(const std::string& text) { PutCdnFile("torvane-ads-qa/configs/Brassvale_QA.json", text); }

    // The callback keeps a pointer to the fixture, whose Finishes list grows by one with every
    // call.
    AdFinishCallback Record() {
        return [this](CloseReason reason, const AdData& data) { Finishes.push_back({reason, data}); };
    }

    /// The "ad_failed" events of shows, leaving out those of preloads.
    std::vector<Engine::Json> ShowFailures() {
        std::vector<Engine::Json> failures;
        for (const Engine::Json& event : ReceivedEvents()) {
            // The cache's preloads can fail as well and report the same event type; their
            // background flag sets them apart.
            if (event["event_type"].AsString() == "ad_failed" && !event["event_properties"]["background"].AsBool()) {
                failures.push_back(event["event_properties"]);
            }
        }
        return failures;
    }

    int CountEvents(const std::string& type) {
        return static_cast<int>(std::ranges::count_if(
            ReceivedEvents(), [&type](const Engine::Json& event) { return event["event_type"].AsString() == type; }));
    }

    static AdWindowControls& Window() {
        const std::vector<AdWindowControls*> controls = Engine::Scenes::FindComponents<AdWindowControls>();
        // A test has one show at a time, so a second window would mean that an earlier one was
        // left over.
        EXPECT_THAT(controls, SizeIs(1));
        return *controls.front();
    }

    // These members are destroyed after the test body's locals, so a network held there can use
    // them until its own end.
    Testing::TestGeoResolver Geo;
    TestAdSource Source;
    std::vector<Finish> Finishes;
    std::vector<std::string> Opened;
};

TEST_F(AdNetworkManagerTest, TheRemoteSwitchDecidesTheStatusOnceARun) {
    struct Case {
        std::optional<std::string> Switch;
        AdNetworkStatus Status;
    };
    // The first run has session index 0. A start_session of 1 is still ahead of it and blocks the
    // network, while 0 and -1 are already reached.
    for (const Case& test :
         {Case{std::nullopt, AdNetworkStatus::ConfigUnavailable}, Case{"not json", AdNetworkStatus::ConfigUnavailable},
          Case{"{}", AdNetworkStatus::DisabledByConfig},
          Case{R"({"is_enabled": false})", AdNetworkStatus::DisabledByConfig},
          Case{R"({"is_enabled": true, "start_session": 1})", AdNetworkStatus::DisabledBySessionLimit},
          Case{R"({"is_enabled": true, "start_session": 0})", AdNetworkStatus::Enabled},
          Case{R"({"is_enabled": true, "start_session": -1})", AdNetworkStatus::Enabled}}) {
        SCOPED_TRACE(test.Switch.value_or("no switch"));
        // Each build is the first run after installing.
        Engine::Preferences::DeleteKey(PersistantStateManager::StorageKey);
        PutSwitch(test.Switch.value_or(""));
        if (!test.Switch) {
            // A readable switch is put before the server goes away. By itself "{}" would give
            // DisabledByConfig, so ConfigUnavailable can come from nothing but the lost
            // connection.
            PutSwitch("{}");
            UnlinkServer();
        }
        std::shared_ptr<IAdNetwork> network = Build();
        // Ready means that the app is configured; it holds even when the switch keeps the network
        // off. IsServiceAvailable is what follows the status.
        EXPECT_TRUE(network->IsReadyToUse());
        EXPECT_EQ(network->ServiceKey(), "epom");
        EXPECT_EQ(Manager(*network).Status(), test.Status);
        EXPECT_EQ(network->IsServiceAvailable(), test.Status == AdNetworkStatus::Enabled);
        if (test.Status != AdNetworkStatus::Enabled) {
            // The list is shared by the cases of this loop, so the finish of an earlier case has
            // to go first.
            Finishes.clear();
            network->ShowRewardedAd("show_reward", Record());
            // The show ends within the call, with one and the same reason for each status that is
            // not Enabled.
            ASSERT_THAT(Finishes, SizeIs(1));
            EXPECT_EQ(Finishes[0].Reason, CloseReason::DisabledByConfig);
            EXPECT_EQ(Finishes[0].Data.AdType, "RewardedVideo");
            EXPECT_EQ(Finishes[0].Data.PlacementName, "show_reward");
        }
        // The network goes before the next case deletes the stored state and builds its own.
        network.reset();
        // Undoes the unlinking of the first case, as the later ones have to read their switch.
        LinkServer();
    }
}

TEST_F(AdNetworkManagerTest, TheSessionLimitHoldsForTheRunsBeforeItsStart) {
    PutSwitch(R"({"is_enabled": true, "start_session": 2})");
    // Each build counts as a run, and the stored index survives between them because the key is
    // not deleted here. With a start of 2, the runs with index 0 and 1 are blocked and the third,
    // with index 2, is enabled.
    for (const AdNetworkStatus status :
         {AdNetworkStatus::DisabledBySessionLimit, AdNetworkStatus::DisabledBySessionLimit, AdNetworkStatus::Enabled}) {
        EXPECT_EQ(Manager(*Build()).Status(), status);
    }
}

TEST_F(AdNetworkManagerTest, AShowBeforeTheSwitchArrivesOrWithoutAnAppConfigEndsAtOnce) {
    PutSwitch(R"({"is_enabled": true})");
    // Build would wait for the switch, so this network is made by hand to catch it before the
    // answer.
    const AdNetworkSettings settings("QA", {}, {}, {}, {}, std::shared_ptr<IGeoResolver>(&Geo, [](auto*) {}));
    std::shared_ptr<IAdNetwork> early =
        AdNetworkFactory::Create(CommonSettings, settings, AdWindowSettings({}, false),
                                 {.Requests = &Source, .Service = &Source, .Monitor = &Source});
    EXPECT_EQ(Manager(*early).Status(), AdNetworkStatus::ConfigNotYetReady);
    early->ShowInterstitialAd("show_early", Record());

    // Building this one steps the game, but the early show has already ended and keeps its place
    // as the first finish.
    std::shared_ptr<IAdNetwork> unconfigured = Build("Nowhere");
    EXPECT_FALSE(unconfigured->IsReadyToUse());
    unconfigured->ShowRewardedAd("show_nowhere", Record());
    EXPECT_FALSE(unconfigured->IsRewardedAdAvailable());
    StepSeconds(1);

    ASSERT_THAT(Finishes, SizeIs(2));
    // A switch that has not arrived and one that is off give the host the same reason. A platform
    // without a config gives NotSupported.
    EXPECT_EQ(Finishes[0].Reason, CloseReason::DisabledByConfig);
    EXPECT_EQ(Finishes[0].Data.AdType, "Interstitial");
    EXPECT_EQ(Finishes[1].Reason, CloseReason::NotSupported);
    // Each show's log names its own kind of ad.
    EXPECT_EQ(CountLogs("Torvane.AdNetworkManager.ShowInterstitialAdUnsafe: started"), 1);
    EXPECT_EQ(CountLogs("Torvane.AdNetworkManager.ShowRewardedAdUnsafe: started"), 1);
    // The unconfigured network reports nothing; the early show's failure is reported once.
    ASSERT_THAT(ShowFailures(), SizeIs(1));
    EXPECT_EQ(ShowFailures()[0]["reason"].AsString(), "DisabledByConfig");
    EXPECT_FALSE(ShowFailures()[0]["from_cache"].AsBool());
}

TEST_F(AdNetworkManagerTest, AMissingWindowTemplateEndsTheShowWithoutAWindow) {
    PutSwitch(R"({"is_enabled": true})");
    // The template name leads nowhere, while the switch is on, so the window is the one thing that
    // can fail.
    std::shared_ptr<IAdNetwork> network = Build("QA", AdWindowSettings("TorvaneAdCommon/NoSuchWindow", false));
    network->ShowInterstitialAd("show_missing", Record());
    // The window is taken before an ad is asked for: the show ends within the call, and the count
    // below finds no request for it.
    ASSERT_THAT(Finishes, SizeIs(1));
    EXPECT_EQ(Finishes[0].Reason, CloseReason::Error_InvalidTemplate);
    // Counted by placement, because the cache's preloads may be in the same list.
    EXPECT_EQ(std::ranges::count_if(
                  Source.Requests, [](const auto& pending) { return pending.Request.PlacementName == "show_missing"; }),
              0);
}

TEST_F(AdNetworkManagerTest, ASourceFailureReleasesTheWindowAndEndsTheShowOnce) {
    PutSwitch(R"({"is_enabled": true})");
    std::shared_ptr<IAdNetwork> network = Build();
    network->ShowRewardedAd("show_failing", Record());
    // The show stays open until the source has answered.
    EXPECT_THAT(Finishes, IsEmpty());
    Source.FailLive(CloseReason::Error_ErrorResponse);
    // Gives the failure event time to reach the server, and a second finish time to appear.
    StepSeconds(1);
    ASSERT_THAT(Finishes, SizeIs(1));
    EXPECT_EQ(Finishes[0].Reason, CloseReason::Error_ErrorResponse);
    // The text comes from the response that FailLive attached, so the source's request details get
    // through to the host.
    EXPECT_EQ(Finishes[0].Data.Request, "q=1");
    const std::vector<Engine::Json> failures = ShowFailures();
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0]["error_name"].AsString(), "ServerError");
    EXPECT_EQ(failures[0]["url"].AsString(), "http://ads.test/ad");
    // The window may be destroyed or kept for later; either is accepted as long as none is active
    // in the scene.
    EXPECT_TRUE(Engine::Scenes::FindComponents<AdWindowControls>().empty() ||
                !Engine::Scenes::FindComponents<AdWindowControls>().front()->Object().IsActiveInHierarchy());
}

TEST_F(AdNetworkManagerTest, AShownAdReportsItsImpressionClickAndEndOnce) {
    PutSwitch(R"({"is_enabled": true})");
    std::shared_ptr<IAdNetwork> network = Build();
    network->ShowInterstitialAd("show_picture", Record());
    // The redirect URL differs from the click URL, which lets the checks below tell the opened
    // page from the click beacon.
    Source.AnswerLive("https://brassvale.example/copper-kites");
    Step(3);
    // One impression, although several steps have passed since the ad appeared.
    EXPECT_THAT(Source.Impressions, ElementsAre("http://ads.test/impression"));

    // A click sends the beacon and opens the page but does not end the show; that takes the close
    // below.
    Window().OpenAdUrl();
    EXPECT_THAT(Source.Clicks, ElementsAre("http://ads.test/click"));
    EXPECT_THAT(Opened, ElementsAre("https://brassvale.example/copper-kites"));
    EXPECT_THAT(Finishes, IsEmpty());

    Window().OnClose();
    StepSeconds(1);
    ASSERT_THAT(Finishes, SizeIs(1));
    EXPECT_EQ(Finishes[0].Reason, CloseReason::Completed);
    // The click is remembered by the window and reaches the host with the finish.
    EXPECT_TRUE(Finishes[0].Data.IsClicked);
    EXPECT_EQ(Finishes[0].Data.CreativeType, "Image");
    EXPECT_EQ(Finishes[0].Data.CompanyId, "company");
    EXPECT_THAT(ShowFailures(), IsEmpty());
    ASSERT_EQ(CountEvents("ad_watched"), 1);

    // The window can be taken again for the next show.
    network->ShowInterstitialAd("show_again", Record());
    // The second show gets as far as the source, so the first one has given its window back. The
    // failure then ends it within this call and makes the second finish.
    Source.FailLive(CloseReason::NotAvailable);
    EXPECT_THAT(Finishes, SizeIs(2));
}

TEST_F(AdNetworkManagerTest, AnErrorInsideTheWindowEndsTheShowOnceAndIsReportedThrice) {
    PutSwitch(R"({"is_enabled": true})");
    std::shared_ptr<IAdNetwork> network = Build();
    network->ShowRewardedAd("show_broken", Record());
    Source.AnswerLiveWithBrokenVideo();
    // The video has to fail to load before the show can end, hence the long limit.
    ASSERT_TRUE(StepUntil([&] { return !Finishes.empty(); }, 30));
    StepSeconds(1);
    ASSERT_THAT(Finishes, SizeIs(1));
    // The exact reason is left open; it just has to be one that counts as an error.
    EXPECT_TRUE(IsErrorReason(Finishes[0].Reason)) << Engine::EnumName(Finishes[0].Reason);
    EXPECT_EQ(Finishes[0].Data.CreativeType, "Video");
    // From the ad's own end, from the show's, and from the window's report.
    EXPECT_THAT(ShowFailures(), SizeIs(3));
    // An ad that broke in the window is not counted as watched.
    EXPECT_EQ(CountEvents("ad_watched"), 0);
}

TEST_F(AdNetworkManagerTest, TheHostsWindowManagerIsUsedInPlaceOfTheNetworksOwn) {
    PutSwitch(R"({"is_enabled": true})");
    // This manager cannot open a window, whereas the settings given to the factory below can. An
    // invalid template at the end therefore proves that the host's manager was used.
    const AdWindowSettings missing("TorvaneAdCommon/NoSuchWindow", false);
    auto windows = std::make_shared<AdWindowManager>(CommonSettings, missing);
    const AdNetworkSettings settings("QA", {}, {}, {}, {}, std::shared_ptr<IGeoResolver>(&Geo, [](auto*) {}), windows);
    std::shared_ptr<IAdNetwork> network =
        AdNetworkFactory::Create(CommonSettings, settings, AdWindowSettings({}, false),
                                 {.Requests = &Source, .Service = &Source, .Monitor = &Source});
    // Waits for Enabled, since an earlier show would end with DisabledByConfig and never reach the
    // window.
    ASSERT_TRUE(StepUntil([&] { return Manager(*network).Status() == AdNetworkStatus::Enabled; }, 40));
    network->ShowInterstitialAd("show_hosted", Record());
    ASSERT_THAT(Finishes, SizeIs(1));
    EXPECT_EQ(Finishes[0].Reason, CloseReason::Error_InvalidTemplate);
}

TEST_F(AdNetworkManagerTest, TheHostHearsOfEveryResolvedAddressThroughItsOwnResolver) {
    auto addresses = std::make_shared<TestIpResolver>();
    std::vector<std::string> heard;
    const AdNetworkSettings settings("QA", {}, {}, {}, addresses, std::shared_ptr<IGeoResolver>(&Geo, [](auto*) {}), {},
                                     {}, {}, {}, {}, {}, {}, [&heard](const std::string& ip) { heard.push_back(ip); });
    std::shared_ptr<IAdNetwork> network =
        AdNetworkFactory::Create(CommonSettings, settings, AdWindowSettings({}, false),
                                 {.Requests = &Source, .Service = &Source, .Monitor = &Source});
    // The network subscribes while it is being created, before any step, and does so once.
    ASSERT_THAT(addresses->Listeners, SizeIs(1));
    // The second address has to arrive too: the network must stay subscribed after the first
    // answer. No switch is put here, so passing addresses on does not depend on it.
    addresses->Listeners[0]("203.0.113.7");
    addresses->Listeners[0]("203.0.113.8");
    EXPECT_THAT(heard, ElementsAre("203.0.113.7", "203.0.113.8"));
}

TEST_F(AdNetworkManagerTest, AnAdWithoutRedirectOpensItsClickUrlAndSendsNoBeacon) {
    PutSwitch(R"({"is_enabled": true})");
    std::shared_ptr<IAdNetwork> network = Build();
    network->ShowRewardedAd("show_direct", Record());
    // With no redirect the click URL is itself the page to open. Opening it already visits that
    // address, so a beacon would count the click twice.
    Source.AnswerLive("");
    Step(3);
    Window().OpenAdUrl();
    EXPECT_THAT(Source.Clicks, IsEmpty());
    EXPECT_THAT(Opened, ElementsAre("http://ads.test/click"));
    Window().OnClose();
    // Checked without stepping, as closing the window ends the show at once.
    EXPECT_THAT(Finishes, SizeIs(1));
}

TEST_F(AdNetworkManagerTest, ALinkThatIsNoWebOrStoreLinkIsNeverOpened) {
    PutSwitch(R"({"is_enabled": true})");
    std::shared_ptr<IAdNetwork> network = Build();
    // A file path, a script, a command line and a mail address each come as the redirect of an ad
    // that is shown and clicked.
    for (const std::string link : {"file:///etc/passwd", "javascript:alert(1)", "sh -c reboot", "mailto:x@y.z"}) {
        network->ShowInterstitialAd("show_link", Record());
        Source.AnswerLive(link);
        Step(3);
        Window().OpenAdUrl();
        // Closing ends the show, so that the next round can take the window.
        Window().OnClose();
        Step(2);
    }
    EXPECT_THAT(Opened, IsEmpty());
    // Four finishes prove that all four shows ran to their end; without them an empty list of
    // opened links would say little.
    EXPECT_THAT(Finishes, SizeIs(4));
}

/// The whole network with its native-ads source and caches, against the local server's shipped content: the remote
/// switch that ships enables the QA build, and the native-ads service serves the studio's house ads.
class AdNetworkWholeTest : public AdNetworkManagerTest {
protected:
    // The server is a member and so has started before this body asks for its URL. The alias then
    // sends requests for the brassvale.local address to it.
    AdNetworkWholeTest() {
        Engine::Http::SetAlias("http://brassvale.local", {.Target = _shipped.GetUrl(), .IsEmbedded = true});
    }

private:
    // Uses its own subfolder of the fixture's data folder, which the base class has set up before
    // this member is built. The fixed seed keeps the server's random choices the same from run to
    // run.
    Server::LocalServer _shipped{{.DataDirectory = DataFolder.Path() / "shipped",
                                  .ContentDirectory = Engine::FindBakedFolder("content"),
                                  .ThreadCount = 2,
                                  .OperatorKey = "operators-only",
                                  .Seed = 1}};
};

TEST_F(AdNetworkWholeTest, APreloadedAdShowsWithinTheShowCallAndTheCacheRefillsAfterIt) {
    // No source is passed, so the factory supplies the network's own with its caches.
    std::shared_ptr<IAdNetwork> network =
        AdNetworkFactory::Create(CommonSettings, AdNetworkSettings("QA"), AdWindowSettings({}, false));
    EXPECT_EQ(network->ServiceKey(), "epom");
    // Becomes true once the switch has arrived and a preload has filled the cache, which takes
    // real requests and hence a long limit.
    ASSERT_TRUE(StepUntil([&] { return network->IsInterstitialAdAvailable(); }, 60));
    EXPECT_TRUE(network->IsServiceAvailable());

    network->ShowInterstitialAd("interstitial_default", Record());
    // The show takes the cached ad within the call, so right afterwards none is available.
    EXPECT_FALSE(network->IsInterstitialAdAvailable());
    Step(3);
    // The ad is on screen and waits for its window to be closed.
    EXPECT_THAT(Finishes, IsEmpty());
    Window().OnClose();
    ASSERT_THAT(Finishes, SizeIs(1));
    EXPECT_EQ(Finishes[0].Reason, CloseReason::Completed);
    // Nothing is asked for here: the cache fetches the next ad by itself.
    EXPECT_TRUE(StepUntil([&] { return network->IsInterstitialAdAvailable(); }, 60));
}

TEST_F(AdNetworkWholeTest, TheSourceSettingSwitchesToTheBidExchange) {
    // The last argument picks the source; false selects the bid exchange, while the default used
    // in the test above gives "epom".
    const AdNetworkSettings settings("QA", {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, true, true, false);
    std::shared_ptr<IAdNetwork> network =
        AdNetworkFactory::Create(CommonSettings, settings, AdWindowSettings({}, false));
    EXPECT_EQ(network->ServiceKey(), "aroscop");
    // Both preloads ask the exchange; which house ads it serves, and whether their media are at hand, is its own.
    std::vector<Engine::Json> events;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Stored outside the lambda, so the loop below looks at the same list that met the
            // condition.
            events = ReceivedEvents();
            return events.size() >= 2;
        },
        60));
    for (const Engine::Json& event : events) {
        const Engine::Json& properties = event["event_properties"];
        EXPECT_EQ(properties["ad_network_source"].AsString(), "aroscop");
        // A preload may end either way: a failure must name the exchange in its URL, and anything
        // else has to be a cached ad.
        if (event["event_type"].AsString() == "ad_failed") {
            EXPECT_THAT(properties["url"].AsString(), HasSubstr("/ads/exchange/"));
        } else {
            EXPECT_EQ(event["event_type"].AsString(), "ad_cached");
        }
    }
}

}  // namespace
}  // namespace Torvane
