/*
 * Drives pieces of the ad network frame by frame against the local server of the base fixture, and
 * judges them by callbacks, logged lines and the events the server received. Two patterns recur: a
 * call starts work and its answer is picked up after stepping frames, or time is stepped and the
 * log lines are counted. The tests that need a bare host object get it from the fixture, while the
 * analytics tests build a whole NetworkAnalytics with a host of its own. Counted log lines
 * accumulate over a test, so the expected numbers include what earlier steps logged.
 */
#include "ads/common/ad_window_manager.h"
#include "ads/network/ad_network_ad_unit_handler.h"
#include "ads/network/analytics/user_id_analytics_trigger.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/remote/service_monitor_utility.h"
#include "ads/network/remote/static_request_manager.h"
#include "ads/network/user/user_agent_provider.h"
#include "engine/data/files.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/scene/scene_object.h"
#include "tests/ads/network/ad_network_test.h"

namespace Torvane {
namespace {

using namespace testing;

class AdNetworkPlumbingTest : public Testing::AdNetworkTest {
protected:
    // Creates the host on first use, so a test that brings its own through NetworkAnalytics does
    // not get a second one. Later calls return the same host, which the services of one test then
    // share.
    AdNetworkHelper& Helper() {
        if (!_helper) {
            _helper = &AdNetworkHelper::Create(CommonSettings);
        }
        return *_helper;
    }

    // The host goes before the base fixture is torn down, because its callbacks log through
    // CommonSettings into members of that fixture. A test that never called Helper() has nothing
    // to destroy.
    void TearDown() override {
        if (_helper) {
            _helper->Object().DestroyNow();
        }
        AdNetworkTest::TearDown();
    }

private:
    AdNetworkHelper* _helper = nullptr;
};

TEST_F(AdNetworkPlumbingTest, TheHostRunsStartCallbacksOnItsFirstFrameOnlyAndUpdatesFromTheNextPass) {
    std::vector<std::string> calls;
    AdNetworkHelper& helper = Helper();
    helper.ExecuteOnStart([&] { calls.push_back("start"); });
    // The throw must not keep the callback after it from running. It reaches the exception handler
    // of CommonSettings, which logs it with the "exception: " prefix checked at the end.
    helper.ExecuteOnStart([] { throw std::runtime_error("broken start"); });
    helper.ExecuteOnStart([&] { calls.push_back("second start"); });
    helper.SubscribeForUpdate([&] {
        calls.push_back("update");
        // At the first update the list holds "start", "second start" and "update", so its size is
        // 3 and the subscription is added from inside the running pass. Later updates see sizes 4
        // and 6, so it is added once. The new subscriber is first called in the pass after this
        // one.
        if (calls.size() == 3) {
            helper.SubscribeForUpdate([&] { calls.push_back("late update"); });
        }
    });
    Step(2);
    // The first frame has passed by now, so this callback is dropped and "too late" never shows up
    // in the list.
    helper.ExecuteOnStart([&] { calls.push_back("too late"); });
    Step(1);
    EXPECT_THAT(calls,
                ElementsAre("start", "second start", "update", "update", "late update", "update", "late update"));
    EXPECT_THAT(Logs, Contains("exception: broken start"));
}

TEST_F(AdNetworkPlumbingTest, TheServiceCheckIsThrottledAndCountsTheExpectedCodesAsUp) {
    const AdNetworkSettings settings("QA");
    const std::string missing = "http://brassvale.local/ads/network/nothing-here";
    // Both monitors ask for the same path, which the server answers with 404. They differ just in
    // whether that code is listed as expected, so the same answer means up for one and down for
    // the other.
    ServiceMonitorUtility tolerant(CommonSettings, settings, Helper(), {404});
    ServiceMonitorUtility strict(CommonSettings, settings, Helper(), {});
    // The first call starts a check and returns before its answer can arrive, hence false for
    // both. The answer is read by the calls after the step.
    EXPECT_FALSE(tolerant.IsServiceAvailable(missing, false));
    EXPECT_FALSE(strict.IsServiceAvailable(missing, false));
    StepSeconds(1);
    EXPECT_TRUE(tolerant.IsServiceAvailable(missing, false));
    EXPECT_FALSE(strict.IsServiceAvailable(missing, false));

    // Within the interval the last answer stands, unless the check is forced.
    UnlinkServer();
    StepSeconds(1);
    EXPECT_TRUE(tolerant.IsServiceAvailable(missing, false));
    // A forced call starts a new check but still returns the previous answer. The connection error
    // of that check shows one step later, in an unforced call.
    EXPECT_TRUE(tolerant.IsServiceAvailable(missing, true));
    StepSeconds(1);
    EXPECT_FALSE(tolerant.IsServiceAvailable(missing, false));
    // One first check from each monitor plus the forced one makes three. The unforced repeats
    // within the interval started none.
    EXPECT_EQ(CountLogs("TriggerNewServiceCheck: called"), 3);

    const AdNetworkSettings unconfigured("");
    ServiceMonitorUtility idle(CommonSettings, unconfigured, Helper(), {404});
    // The server is reachable again, so a false answer below cannot come from a failed connection.
    // The count staying at three shows that even forced calls start no check with these settings.
    LinkServer();
    EXPECT_FALSE(idle.IsServiceAvailable(missing, true));
    StepSeconds(1);
    EXPECT_FALSE(idle.IsServiceAvailable(missing, true));
    EXPECT_EQ(CountLogs("TriggerNewServiceCheck: called"), 3);
}

TEST_F(AdNetworkPlumbingTest, AFileDownloadReportsHttpErrorsConnectionErrorsAndSavesWhatArrives) {
    PutCdnFile("torvane-ads-qa/media/clip.webm", "not really a video");
    const AdNetworkSettings settings("QA");
    const UserAgentProvider userAgent;
    StaticRequestManager requests(CommonSettings, settings, Helper(), userAgent);
    struct Case {
        std::string Url;
        bool Success;
        std::string ErrorName;
        std::string ErrorDetails;
    };
    // All three cases write to the same path, with the successful one first. The final read
    // therefore also shows that the two failed downloads left the existing file as it was.
    const std::filesystem::path file = DataFolder.Path() / "download" / "clip.webm";
    for (const Case& test :
         {Case{"http://brassvale.local/ads/network/torvane-ads-qa/media/clip.webm", true, "", ""},
          Case{"http://brassvale.local/ads/network/torvane-ads-qa/media/none.webm", false, "ProtocolError", "404"},
          Case{"file:///etc/hostname", false, "ConnectionError", ""}}) {
        SCOPED_TRACE(test.Url);
        auto timer = std::make_shared<RequestTimer>(CommonSettings);
        std::optional<std::pair<bool, ErrorDto>> result;
        requests.LoadFile(test.Url, file.string(), timer,
                          [&](bool success, const ErrorDto& error) { result = {success, error}; });
        // The wait has to be an ASSERT, since the lines below dereference the result. It also
        // keeps the callback from outliving the local variables that it captures by reference.
        ASSERT_TRUE(StepUntil([&] { return result.has_value(); }, 10));
        EXPECT_EQ(result->first, test.Success);
        EXPECT_EQ(result->second.ErrorName, test.ErrorName);
        EXPECT_EQ(result->second.ErrorDetails, test.ErrorDetails);
        // The request time is recorded for failed downloads too, not just for the one that
        // succeeds.
        EXPECT_THAT(timer->Collect(), Contains(Key("video_request_time")));
    }
    EXPECT_EQ(Engine::ReadFile(file), "not really a video");
}

TEST_F(AdNetworkPlumbingTest, APictureThatDoesNotDecodeGivesNoTexture) {
    // The download itself succeeds here, so what fails is decoding the text as a picture.
    PutCdnFile("torvane-ads-qa/media/icon.png", "no picture at all");
    const AdNetworkSettings settings("QA");
    const UserAgentProvider userAgent;
    StaticRequestManager requests(CommonSettings, settings, Helper(), userAgent);
    auto timer = std::make_shared<RequestTimer>(CommonSettings);
    // The outer optional tells "not answered yet" from "answered without a texture", which a plain
    // bool would merge.
    std::optional<bool> hasTexture;
    requests.LoadImage({.RemoteUrl = "http://brassvale.local/ads/network/torvane-ads-qa/media/icon.png",
                        .OperationName = "app_icon_request_time",
                        .RequestTimer = timer},
                       [&](Engine::Asset<Engine::Sprite> texture) { hasTexture = static_cast<bool>(texture); });
    ASSERT_TRUE(StepUntil([&] { return hasTexture.has_value(); }, 10));
    EXPECT_FALSE(*hasTexture);
    EXPECT_THAT(timer->Collect(), Contains(Key("app_icon_request_time")));
}

TEST_F(AdNetworkPlumbingTest, TheInitializationTriggerWaitsLongerAfterEachAttemptAndStopsOnceItGoesOut) {
    Testing::TestGeoResolver geo;
    {
        Testing::NetworkAnalytics anonymous(CommonSettings, AdNetworkSettings("QA"), geo);
        UserIdAnalyticsTrigger trigger(CommonSettings, anonymous.Helper, anonymous.Users, anonymous.Handler,
                                       anonymous.Config);
        // Attempts fall at 3, 9 and 21 s, and each logs the doubled wait before the next. The
        // fourth would come at 21 + 24 = 45 s, so 22 s is enough for the 24 s line and too short
        // for the 48 s one.
        StepSeconds(22);
        // Without an id it tries at 3 s and again 6 s and 12 s later.
        EXPECT_EQ(CountLogs("next check interval = 6 sec"), 1);
        EXPECT_EQ(CountLogs("next check interval = 12 sec"), 1);
        EXPECT_EQ(CountLogs("next check interval = 24 sec"), 1);
        EXPECT_EQ(CountLogs("next check interval = 48 sec"), 0);
        EXPECT_THAT(ReceivedEvents(), IsEmpty());
    }

    // The counts from here on cover just the run with a user id.
    Logs.clear();
    // The last argument supplies the host's own user id, which is expected back as "user_id" in
    // the received event.
    const AdNetworkSettings withUser("QA", {}, {}, {}, {}, {}, {}, {}, {}, {}, [] { return std::string("host-user"); });
    Testing::NetworkAnalytics known(CommonSettings, withUser, geo);
    UserIdAnalyticsTrigger trigger(CommonSettings, known.Helper, known.Users, known.Handler, known.Config);
    // Thirty seconds reach past the 3, 9 and 21 s attempts of the run without an id, so a single
    // send shows that the trigger stopped after its success.
    StepSeconds(30);
    EXPECT_TRUE(known.Handler.IsInitializedSuccessfully());
    EXPECT_EQ(CountLogs("try send initialize event"), 1);
    const std::vector<Engine::Json> events = ReceivedEvents();
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[0]["user_id"].AsString(), "host-user");
}

TEST_F(AdNetworkPlumbingTest, OnlyARewardedVideoTakesItsCloseDelayFromTheVideo) {
    Testing::TestGeoResolver geo;
    Testing::NetworkAnalytics analytics(CommonSettings, AdNetworkSettings("QA", {}, {}, 7.0f), geo);
    const AdWindowSettings windowSettings({}, false);
    AdWindowManager windows(CommonSettings, windowSettings);
    // Fills the handler's request parameter without any traffic. It never calls the callbacks it
    // is given, so a test that waits for an ad response cannot use it.
    struct NoRequests final : IRequestManager {
        void SendRequest(AdRequestData, AdResponseCallback) override {}
        void LoadImpressionImage(const std::string&, std::function<void(bool)>) override {}
        void SendClickTrackingRequest(const std::string&) override {}
    } requests;
    const AdUnit video{.VideoAd = VideoAdUnit{.VideoUrl = "http://ads.test/clip.webm"}};
    const AdUnit picture{.StaticAd = StaticAdUnit{Engine::Sprite::FromBitmap(Engine::Bitmap(2, 2))}};
    for (const bool isRewarded : {true, false}) {
        auto timer = std::make_shared<RequestTimer>(CommonSettings);
        // GetLoadingDelay is expected to return this recorded 1.5, so the value must be in the
        // timer before the handler is asked.
        timer->Record("full_request_time", 1.5f);
        AdNetworkAdUnitHandler handler(CommonSettings, analytics.Network, windows, analytics.Handler, requests,
                                       {.IsRewardedAd = isRewarded, .RequestTimer = timer}, {});
        // A rewarded video has no fixed delay, and nullopt leaves it to the video. An ordinary
        // video gets the configured 7, and so does a picture whether rewarded or not.
        EXPECT_EQ(handler.GetCloseAdButtonShowTimer(video), isRewarded ? std::nullopt : std::optional<float>(7));
        EXPECT_EQ(handler.GetCloseAdButtonShowTimer(picture), 7);
        EXPECT_FALSE(handler.IsClosableByBackButton(video));
        EXPECT_EQ(handler.GetLoadingDelay(video), 1.5f);
    }
}

}  // namespace
}  // namespace Torvane
