/*
 * Drives the game's analytics calls and checks what each outside service ends up receiving, by
 * reading the records back from a local server over HTTP. A test makes its calls, then calls Sent,
 * which steps the game, fetches each service's whole list and turns the new records into short
 * text lines. Sent also moves the marks in _seen forward, so each call returns only what came
 * after the one before. Tests that need fields the text leaves out, such as those of crash
 * reports, read Received directly.
 */
#include <algorithm>

#include "ads/mediation/ad_signal.h"
#include "analytics/analytics_user_properties.h"
#include "analytics/game_analytics.h"
#include "analytics/i_apps_flyer_analytics_system.h"
#include "analytics/properties/analytics_properties_handler.h"
#include "analytics/providers/adjust/adjust_wrapper.h"
#include "analytics/providers/firebase/firebase_analytics_system.h"
#include "analytics/revenue_event_data.h"
#include "backend/records/location_description.h"
#include "config/sdk/sdk_availability_description.h"
#include "engine/base/console.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "tests/backend/local_backend.h"

namespace Game {
namespace {

using namespace testing;

constexpr const char* Services[] = {"appsflyer", "firebase", "facebook", "adjust"};

/// The providers of the real project, read where their services receive what they were sent: the game's server.
class ProvidersTest : public Testing::GameTest {
protected:
    ProvidersTest() {
        // The server is connected before the project loads, because loading starts the session
        // that the wait below looks for.
        Backend.Connect();
        LoadProject();
        LocationDescription location;
        location.tier = 1;
        Save().SetLocationForAnalytics(location);
        // The run's start-up reports its session, and the player's properties with it, before a test begins.
        EXPECT_TRUE(StepUntil([this] { return HasStartedASession(); }, 15));
        // The result is dropped on purpose: this marks the start-up's records as seen, so a test's
        // first Sent holds only its own.
        Sent();
    }

    bool HasStartedASession() {
        const Json received = Received("appsflyer");
        return std::ranges::any_of(received["records"].Items(),
                                   [](const Json& record) { return Describe(record).starts_with("start_session "); });
    }

    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    static IGameAnalyticsGroup& Analytics() { return Get<IGameAnalyticsGroup>(); }

    /// The events, properties and keys that each service received since the last call, as "name {values}".
    std::map<std::string, std::vector<std::string>> Sent() {
        // Gives the services time to deliver before their lists are read.
        StepSeconds(3);
        std::map<std::string, std::vector<std::string>> sent;
        for (const char* service : Services) {
            const Json received = Received(service);
            const std::vector<Json>& records = received["records"].Items();
            // The server returns the full list each time. With 4 records seen and 6 present, only
            // indexes 4 and 5 are described.
            for (size_t index = _seen[service]; index < records.size(); ++index) {
                if (records[index]["kind"].AsString() != "launch" && records[index]["kind"].AsString() != "install" &&
                    records[index]["kind"].AsString() != "session_start") {
                    sent[service].push_back(Describe(records[index]));
                }
            }
            // Counts the skipped kinds too, as the mark is an index into the whole list.
            _seen[service] = records.size();
        }
        // A service with nothing new has no key, and looking it up with [] gives the empty list
        // that tests expect.
        return sent;
    }

    Testing::LocalBackend Backend{DataFolder.Path() / "server"};

    Json Received(const std::string& service) {
        Engine::HttpRequest request{.Url = "http://brassvale.local/collect/" + service + "/received"};
        request.Headers.TrySet("Authorization", "Bearer " + std::string(Testing::LocalBackend::OperatorKey));
        std::optional<Engine::HttpResponse> response;
        Engine::Http::Send(std::move(request)).OnDone(this, [&](const Engine::HttpResponse& done) { response = done; });
        // The answer arrives while the game steps, and the callback writes to a local variable, so
        // the wait has to come before the return.
        EXPECT_TRUE(StepUntil([&] { return response.has_value(); }, 10));
        return Json::Parse(response->Body);
    }

    // The kind and the fields present pick the form of the line. A user property falls through to
    // the last return and reads like "user_property level_progress 7".
    static std::string Describe(const Json& record) {
        const std::string& kind = record["kind"].AsString();
        // Tested before the plain event below, which has the same kind; the token is what tells
        // these records apart.
        if (kind == "event" && record.Contains("token")) {
            const std::string revenue = record.Contains("revenue")
                                            ? " " + record["revenue"].ToText() + " " + record["currency"].AsString()
                                            : "";
            return "token " + record["token"].AsString() + " " + record["callback_parameters"].ToString() + " " +
                   record["session_parameters"].ToString() + revenue;
        }
        if (kind == "purchase") {
            return "purchase " + record["price"].AsString() + " " + record["currency"].AsString() + " " +
                   record["signature"].AsString() + " " + record["additional_parameters"].ToString();
        }
        if (kind == "event" || kind == "app_event") {
            const Json& values = record.Contains("values") ? record["values"] : record["parameters"];
            return record["name"].AsString() + " " + values.ToString();
        }
        return kind + " " + record["name"].ToText() + " " + record["value"].ToText();
    }

private:
    std::map<std::string, size_t> _seen;
};

TEST_F(ProvidersTest, MilestonesOfLevelsAndRewardedVideosGoToTheAttributionAndCrashReportServices) {
    // Level 45 is a milestone and 40 is not, so these two calls give one event.
    Analytics().DefiniteLevelWon(45);
    Analytics().DefiniteLevelWon(40);
    Analytics().LevelAchieved(24);
    // A count of 5 gives three events: the exact milestone, the plus5 one and the plain one. The
    // impression data adds an ad_impression for Firebase alone.
    Analytics().AdRewardedVideoWatched(
        AdSignal{.AdType = EAdType::RewardedVideo,
                 .ImpressionData = AdImpressionData{.adUnit = "rewarded", .adNetwork = "brassnet", .revenue = 0.03}},
        5);
    auto sent = Sent();
    const std::vector<std::string> attribution = {R"(level_45_won {})", R"(af_level_achieved {"af_level":"24"})",
                                                  R"(ad_rewarded_watched_5 {})", R"(ad_rewarded_watched_plus5 {})",
                                                  R"(ad_rewarded_video {})"};
    EXPECT_THAT(sent["appsflyer"], ElementsAreArray(attribution));
    std::vector<std::string> crashReports = attribution;
    crashReports.push_back(R"(ad_impression {"ad_platform":"ironSource","ad_source":"brassnet","ad_unit_name":"",)"
                           R"("ad_format":"rewarded","currency":"USD","value":0.03})");
    EXPECT_THAT(sent["firebase"], ElementsAreArray(crashReports));
    // The milestone of level 25 goes with the level-up of level 24.
    EXPECT_THAT(sent["adjust"],
                ElementsAre(R"(token q7lv2u {"level":"24"} {"level_max":"24"})",
                            R"(token m25lvq {} {"level_max":"24"})", R"(token w3ad8k {} {"level_max":"24"})"));

    // Seven is no milestone and the signal has no impression data, so only the plain event is
    // left.
    Analytics().AdRewardedVideoWatched(AdSignal{.AdType = EAdType::RewardedVideo}, 7);
    EXPECT_THAT(Sent()["appsflyer"], ElementsAre("ad_rewarded_video {}"));
}

TEST_F(ProvidersTest, EveryTenthOfADollarIsOneEventUpToTenAtOnce) {
    Save().SetTotalRevenue(1.5f);
    Save().SetTotalAdsRevenue(0.05);
    // The two totals add up to 1.55, which is 15 whole tenths, but one call sends at most 10. The
    // tracked sum still moves to the full 1.55, so the other five tenths are not sent later.
    Get<IAppsFlyerAnalyticsSystem>().TrySendAfRevenue10Cents();
    EXPECT_THAT(Sent()["appsflyer"], AllOf(SizeIs(10), Each(Eq("revenue_10cents {}"))));
    EXPECT_NEAR(Save().GetAfTrackRevenue(), 1.55, 1e-6);

    // The total is now 1.64, which is 0.09 above the tracked 1.55 and short of a tenth. Nothing is
    // sent and the tracked sum stays, so the 0.09 still counts towards the next event.
    Save().SetTotalAdsRevenue(0.14);
    Get<IAppsFlyerAnalyticsSystem>().TrySendAfRevenue10Cents();
    EXPECT_THAT(Sent()["appsflyer"], IsEmpty());
    EXPECT_NEAR(Save().GetAfTrackRevenue(), 1.55, 1e-6);
}

TEST_F(ProvidersTest, CommonLevelsAndPurchasesStayWithTheProductAnalytics) {
    // NoLifes and ItemPurchase reach none of the four services, while LowOnCoins reaches three.
    Analytics().NoLifes();
    Analytics().ItemPurchase(EAnalyticsItemType::Hammer, 1, 70);
    Analytics().LowOnCoins(12, 150);
    auto sent = Sent();
    EXPECT_THAT(sent["appsflyer"], ElementsAre(R"(low_on_coins {"level":"12","coins":"150"})"));
    EXPECT_THAT(sent["firebase"], ElementsAre(R"(low_on_coins {"level":"12","coins":"150"})"));
    // This service gets the values as numbers, the two above as text.
    EXPECT_THAT(sent["facebook"], ElementsAre(R"(low_on_coins {"level":12,"coins":150})"));
    EXPECT_THAT(sent["adjust"], IsEmpty());
}

TEST_F(ProvidersTest, TheCrashReportServiceTakesAFewUserPropertiesWithShortNames) {
    // The coins property is not passed on at all. The ab_test_ name has 28 characters and is cut
    // to the limit, and game_version is expected first although it is given last.
    Analytics().UpdateUserProperties(Json::Object(
        {{"coins", 10}, {"level_progress", 7}, {"ab_test_" + std::string(20, 'n'), "b"}, {"game_version", "2.14"}}));
    // Eight is the length of the prefix, so the cut name is exactly MaxUserPropertyName long.
    const std::string cut = "ab_test_" + std::string(FirebaseAnalyticsSystem::MaxUserPropertyName - 8, 'n');
    EXPECT_THAT(Sent()["firebase"], ElementsAre("user_property game_version 2.14", "user_property level_progress 7",
                                                "user_property " + cut + " b"));
}

TEST_F(ProvidersTest, TheCrashReportServiceHearsOnlyTheUserPropertiesThatChanged) {
    Analytics().UpdateUserProperties(Json::Object({{"level_progress", 7}, {"game_version", "2.14"}}));
    // Takes the first update's records away, so that the check below sees only what the second one
    // sent.
    Sent();
    Analytics().UpdateUserProperties(Json::Object({{"level_progress", 8}, {"game_version", "2.14"}}));
    EXPECT_THAT(Sent()["firebase"], ElementsAre("user_property level_progress 8"));
}

TEST_F(ProvidersTest, APurchaseGoesWithTheStoresSignatureAndItsOrderIdInDollars) {
    // The share of 0.7 gives a local revenue of 4.99 * 0.7 = 3.493, which float arithmetic turns
    // into the 3.4929998 expected below.
    RevenueEventData purchase{.BuyResultArgs = {.Id = "coins_1",
                                                .Receipt = R"({"orderId": "GPA.3312"})",
                                                .Signature = "c2lnbmVk",
                                                .Price = 4.99,
                                                .Payload = R"({"productId": "coins_1"})"},
                              .Product = "coins_1",
                              .Coefficient = 0.7f};
    Analytics().LogRevenue(purchase);
    // A receipt that is no JSON does not stop the report: the purchase goes out with an empty
    // order_id and an error is logged.
    purchase.BuyResultArgs.Receipt = "not a receipt";
    Analytics().LogRevenue(purchase);
    purchase.Product.clear();
    Analytics().LogRevenue(purchase);
    auto sent = Sent();
    // The local revenue is the float product of the price and the share, as the service has always been sent it.
    EXPECT_THAT(sent["appsflyer"], Contains(R"(purchase 4.99 USD c2lnbmVk {"revenue_local ":"3.4929998"})"));
    // A purchase without a product id is not reported.
    EXPECT_THAT(sent["adjust"],
                ElementsAre(AllOf(StartsWith(R"(token p5rc4m {"order_name":"coins_1","order_id":"GPA.3312"})"),
                                  EndsWith(" 4.99 USD")),
                            StartsWith(R"(token p5rc4m {"order_name":"coins_1","order_id":""})")));
    EXPECT_THAT(sent["firebase"], IsEmpty());
    // Taking the errors also clears them, so the last check sees only those of the purchase
    // without a receipt.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("failed to parse orderId from receipt")));

    // A desktop store gives no receipt at all, which is no malformed one.
    purchase.BuyResultArgs.Receipt.clear();
    Analytics().LogRevenue(purchase);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ProvidersTest, AnEscapedErrorReachesTheCrashReportServiceWithThePlayersPropertiesButNotTheTestGroups) {
    Get<AnalyticsUserProperties>().Set("ab_test_inflation", "control");
    Get<AnalyticsUserProperties>().Set("ua_ab_test_balance", "b");
    Get<AnalyticsUserProperties>().Set("fb_user_id", nullptr);
    // Hands the properties over before the exception, so that the report can carry them.
    Get<AnalyticsPropertiesHandler>().SyncProperties();
    Engine::Console::Exception(std::runtime_error("the mill wheel jammed"));
    // The same error twice is expected to give one report.
    Engine::Console::Exception(std::runtime_error("the mill wheel jammed"));
    StepSeconds(3);
    const Json received = Received("crash");
    const std::vector<Json>& reports = received["records"].Items();
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_THAT(reports[0]["condition"].AsString(), HasSubstr("the mill wheel jammed"));
    const Json& notes = reports[0]["metadata"];
    EXPECT_EQ(notes["game_version"], Json(Get<AnalyticsUserProperties>().GetJson()["game_version"].ToText()));
    EXPECT_TRUE(notes.Contains("fb_user_id"));
    // A null property stays in the report as null and is not turned into text, while game_version
    // is compared in its text form.
    EXPECT_TRUE(notes["fb_user_id"].IsNull());
    EXPECT_FALSE(notes.Contains("ab_test_inflation"));
    EXPECT_FALSE(notes.Contains("ua_ab_test_balance"));
    TakeErrors();
}

TEST_F(ProvidersTest, ACaughtExceptionIsANonFatalCrashReportOfItsTypeWithTheKeysSetBefore) {
    // The key has to be set first, since the report is expected to carry the keys that exist when
    // the exception is logged.
    Analytics().SetCrashlyticsCustomKey("current_level", "7");
    Analytics().LogException(std::invalid_argument("no such sale"));
    StepSeconds(3);
    const Json received = Received("firebase");
    const std::vector<Json>& records = received["records"].Items();
    // The list holds all records since the start, so the report is searched for by its kind.
    const auto report =
        std::ranges::find_if(records, [](const Json& record) { return record["kind"].AsString() == "non_fatal"; });
    ASSERT_NE(report, records.end());
    EXPECT_EQ((*report)["type"].AsString(), "invalid_argument");
    EXPECT_EQ((*report)["message"].AsString(), "no such sale");
    EXPECT_EQ((*report)["user_id"].AsString(), Engine::Device::GetId());
    EXPECT_EQ((*report)["custom_keys"], Json::Object({{"current_level", "7"}}));
}

TEST_F(ProvidersTest, WithItsSwitchOffTheCrashReportServiceHearsNothingForTheWholeRun) {
    const SDKAvailabilityInfo off{.name = SDKAvailabilityManager::SDKName::Firebase, .enabled = false};
    Save().SetSdkAvailabilityDescription({.SdkAvailabilities = {off}});
    // The switch is stored before the restart, so that the new run finds it in the save from its
    // beginning.
    Get<ISaveManager>().Save(true);
    Sent();
    Restart();
    Backend.Connect();
    LoadProject();

    Analytics().LowOnCoins(12, 150);
    const AdImpressionData impression{.adUnit = "interstitial", .revenue = 0.01};
    Analytics().AdInterstitialWatched(EAdType::Interstitial, EAdPlacement::Interstitial, &impression);
    Analytics().UpdateUserProperties(Json::Object({{"game_version", "2.14"}, {"level_progress", 7}}));
    Analytics().SetCrashlyticsCustomKey("current_level", "7");
    Analytics().LogException(std::runtime_error("the mill wheel jammed"));
    auto sent = Sent();
    // Contains is used because no Sent has taken away the new run's start-up records. The event
    // arriving here shows that the silence below comes from the switch and not from a lost
    // connection.
    EXPECT_THAT(sent["appsflyer"], Contains(R"(low_on_coins {"level":"12","coins":"150"})"));
    EXPECT_THAT(sent["firebase"], IsEmpty());
}

}  // namespace
}  // namespace Game
