/*
 * Checks which analytics events reach the test server, in what order and with which contents. The
 * tests build the analytics over shared settings and a geo resolver that they steer, call the
 * handler, then step the game so that posts can travel. What arrived is read back through
 * ReceivedEvents, while stored state and logs show what the handler believes it has sent. A QA
 * build reports without a country being set, whereas the Android tests depend on the resolver's
 * country.
 */
#include <memory>

#include "ads/network/ad_network_helper.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/analytics/amplitude_filter.h"
#include "ads/network/analytics/amplitude_wrapper.h"
#include "ads/network/analytics/analytics_handler.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/state/persistant_state_manager.h"
#include "ads/network/state/runtime_state_manager.h"
#include "ads/network/user/advertising_id_resolver.h"
#include "ads/network/user/user_detector.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "tests/ads/network/ad_network_test.h"

namespace Torvane {
namespace {

using namespace testing;

class AdNetworkAnalyticsTest : public Testing::AdNetworkTest {
protected:
    // The empty braces leave the settings between the platform and the last two flags at their
    // defaults. The arguments are positional, so a parameter added in the middle of the
    // constructor would shift the flags.
    std::unique_ptr<Testing::NetworkAnalytics> Make(const std::string& platform, bool sendAmplitudeEvents = true) {
        return std::make_unique<Testing::NetworkAnalytics>(
            CommonSettings,
            AdNetworkSettings(platform, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, true, sendAmplitudeEvents),
            Geo);
    }

    /// The event types that the service received, in order.
    std::vector<std::string> ReceivedTypes() {
        std::vector<std::string> types;
        for (const Engine::Json& event : ReceivedEvents()) {
            types.push_back(event["event_type"].AsString());
        }
        return types;
    }

    // Being a fixture member, it outlives the analytics built in a test body, and a test can
    // change Country while events are still waiting.
    Testing::TestGeoResolver Geo;
};

TEST_F(AdNetworkAnalyticsTest, AQaBuildSendsInitializationAndInstallOnceWithTheKeyHiddenInTheLog) {
    auto analytics = Make("QA");
    analytics->Handler.AdvanceCurrentSessionIndex();
    analytics->Handler.TrySendInitializationEvent("user-1");
    // The flag is set after the posts have been answered, so waiting for it also means that both
    // events are on the server.
    ASSERT_TRUE(StepUntil([&] { return analytics->State.CurrentState().Analytics.IsFirstStartEventSent; }, 10));
    EXPECT_TRUE(analytics->Handler.IsInitializedSuccessfully());
    EXPECT_EQ(analytics->State.CurrentState().Analytics.FirstStartUserId, "user-1");

    const std::vector<Engine::Json> events = ReceivedEvents();
    ASSERT_THAT(events, SizeIs(2));
    EXPECT_EQ(events[0]["event_type"].AsString(), "initialization");
    EXPECT_EQ(events[1]["event_type"].AsString(), "install");
    const Engine::Json& properties = events[0]["user_properties"];
    EXPECT_EQ(properties["project_name"].AsString(), "Brassvale QA");
    EXPECT_EQ(properties["adnetwork_version"].AsString(), "2.3.11");
    // The first advance after installing gives index 0, not 1, and the property travels as text.
    EXPECT_EQ(properties["session_index"].AsString(), "0");
    EXPECT_EQ(properties["quellon_status"].AsString(), "Unknown");
    EXPECT_EQ(events[0]["event_properties"]["ad_network_source"].AsString(), "epom");
    // Both events belong to one session and therefore carry one id.
    EXPECT_EQ(events[0]["session_id"], events[1]["session_id"]);

    const std::string key = analytics->Network.AmplitudeApiKeyQa();
    // Finding the masked key proves that the request was logged at all. Without this check the
    // next one would also pass on an empty log.
    EXPECT_THAT(Logs, Contains(HasSubstr(R"("api_key":"***")")));
    EXPECT_THAT(Logs, Not(Contains(HasSubstr(key))));

    // A second build in the same run and for the same user sends neither again.
    analytics = Make("QA");
    analytics->Handler.TrySendInitializationEvent("user-1");
    StepSeconds(1);
    EXPECT_THAT(ReceivedTypes(), ElementsAre("initialization", "install", "initialization"));
}

TEST_F(AdNetworkAnalyticsTest, AFailedPostIsNotCountedAsSent) {
    auto analytics = Make("QA");
    // Cut off before the call, so that the initialization post itself fails.
    UnlinkServer();
    analytics->Handler.TrySendInitializationEvent("user-1");
    // A failure changes no state that could be waited for, so the log line marks the moment when
    // the answer has been handled.
    ASSERT_TRUE(StepUntil(
        [&] { return CountLogs("TrySendFirstStartEvent: initialization finished with status = False") == 1; }, 10));
    EXPECT_FALSE(analytics->Handler.IsInitializedSuccessfully());
    EXPECT_FALSE(analytics->State.CurrentState().Analytics.IsFirstStartEventSent);
}

TEST_F(AdNetworkAnalyticsTest, EventsWaitForTheCountryAndGoOutInOrderOrAreDropped) {
    auto analytics = Make("Android");
    // No country is known yet, so these two events are held back instead of being sent or lost.
    analytics->Handler.SendRegisterDLCEvent("first");
    analytics->Handler.SendRegisterIAPEvent(1.5);
    StepSeconds(1);
    EXPECT_THAT(ReceivedTypes(), IsEmpty());

    Geo.Country = "USA";
    // The third call comes after the country is known, yet must arrive behind the two that waited.
    analytics->Handler.SendRegisterDLCEvent("third");
    StepSeconds(1);
    const std::vector<Engine::Json> events = ReceivedEvents();
    ASSERT_THAT(events, SizeIs(3));
    EXPECT_EQ(events[0]["event_properties"]["id"].AsString(), "first");
    EXPECT_EQ(events[1]["event_properties"]["price"].AsDouble(), 1.5);
    EXPECT_EQ(events[2]["event_properties"]["id"].AsString(), "third");

    Geo.Country = "";
    // Queued without a country, this event is not sent once the country turns out to be DE. The
    // later one, made with DE already set, is not sent either, so the count stays at three.
    analytics->Handler.SendRegisterDLCEvent("dropped");
    Geo.Country = "DE";
    StepSeconds(16);
    analytics->Handler.SendRegisterDLCEvent("dropped too");
    StepSeconds(1);
    EXPECT_THAT(ReceivedEvents(), SizeIs(3));
}

TEST_F(AdNetworkAnalyticsTest, TheHostCanSwitchAnalyticsOffOutsideQaBuilds) {
    // The country is set so that a missing one cannot be the reason why nothing arrives; the
    // switched-off flag has to be.
    Geo.Country = "US";
    auto analytics = Make("Android", false);
    analytics->Handler.SendRegisterDLCEvent("dlc");
    StepSeconds(1);
    EXPECT_THAT(ReceivedEvents(), IsEmpty());
}

TEST_F(AdNetworkAnalyticsTest, LongTextsOfAFailureGoOutInPiecesWithoutWhiteSpace) {
    auto analytics = Make("QA");
    // White space is removed before cutting: 1500 + 1500 = 3000 characters remain, which makes
    // pieces of 1024, 1024 and 952. The response is nothing but white space, so it yields no piece
    // and no response_0 field.
    const std::string request = std::string(1500, 'q') + " \n\t" + std::string(1500, 'r');
    analytics->Handler.SendAdFailedEvent(
        "Interstitial", "Error_ErrorResponse",
        CompletedRequestInfo{.Url = "http://ads.test/x", .Request = request, .Response = " \n "},
        RequestFlags{.Background = true}, ErrorDto{.ErrorName = "ProtocolError", .ErrorDetails = "500"});
    StepSeconds(1);
    const std::vector<Engine::Json> events = ReceivedEvents();
    ASSERT_THAT(events, SizeIs(1));
    const Engine::Json& properties = events[0]["event_properties"];
    EXPECT_EQ(properties["request_0"].AsString().size(), 1024);
    EXPECT_EQ(properties["request_1"].AsString().size(), 1024);
    EXPECT_EQ(properties["request_2"].AsString().size(), 952);
    EXPECT_FALSE(properties.Contains("request_3"));
    EXPECT_FALSE(properties.Contains("response_0"));
    EXPECT_EQ(properties["error_name"].AsString(), "ProtocolError");
    // The details are sent as an array of pieces even when a single short one is enough.
    EXPECT_EQ(properties["error_details"], Engine::Json::Array({"500"}));
    EXPECT_TRUE(properties["background"].AsBool());
    EXPECT_EQ(properties["reason"].AsString(), "Error_ErrorResponse");
}

TEST(AnalyticsHandlerTest, PiecesCountCharactersAndNeverCutOneInTwo) {
    // Without the blank there are 1 + 1023 + 2 = 1026 characters, so the first piece takes 1024
    // and the second the last two. The first piece is 1025 bytes long in UTF-8, since its accented
    // letter takes two, so a count of bytes would cut one character earlier.
    const std::vector<std::string> chunks =
        AnalyticsHandler::CompactAndSplitStringFieldToChunks("\u00e9 " + std::string(1023, 'a') + "\u00e9\u00e9");
    ASSERT_THAT(chunks, SizeIs(2));
    EXPECT_EQ(chunks[0], "\u00e9" + std::string(1023, 'a'));
    EXPECT_EQ(chunks[1], "\u00e9\u00e9");
    EXPECT_THAT(AnalyticsHandler::CompactAndSplitStringFieldToChunks(" \n\t "), IsEmpty());
}

TEST_F(AdNetworkAnalyticsTest, NothingIsSentOrCountedWithoutAnAppConfig) {
    // The platform has no entry in the app table.
    auto analytics = Make("Nowhere");
    analytics->Handler.AdvanceCurrentSessionIndex();
    analytics->Handler.TrySendInitializationEvent("user-1");
    analytics->Handler.SendRegisterIAPEvent(2);
    StepSeconds(1);
    EXPECT_THAT(ReceivedEvents(), IsEmpty());
    // Not even the session index is stored, so a platform without a config leaves no trace in the
    // preferences. The check needs the key to be absent when the test begins.
    EXPECT_FALSE(Engine::Preferences::HasKey(PersistantStateManager::StorageKey));
}

}  // namespace
}  // namespace Torvane
