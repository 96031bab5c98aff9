#include <gmock/gmock.h>

#include "analytics/analytics_helper.h"
#include "backend/records/location_description.h"
#include "content/levels/level_settings_lookup.h"
#include "engine/assets/assets.h"
#include "engine/net/http.h"
#include "level/settings/level_settings_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_market.h"
#include "tests/app/loop/loop_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/fail/fail_window.h"

namespace Game {
namespace {

using namespace testing;

constexpr const char* Services[] = {"custom", "amplitude", "appsflyer", "firebase", "adjust", "facebook"};

/// The whole game played over its own server, which stands in for every service that its analytics reach: what each
/// service received is read back there, as an operator reads it.
class AnalyticsRunTest : public Testing::LoopTest {
protected:
    AnalyticsRunTest() {
        Backend.PutShippedContent("store/catalogue.json");
        // The third level teaches the bonus that opens on it, so the bonuses open where the game opens them.
        OpensEveryBooster = false;
    }

    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    static PremiumMarket& Market() { return Get<PremiumMarket>(); }

    static void LiveInTierOne() {
        LocationDescription location;
        location.tier = 1;
        // The product-analytics service takes the events of its target countries only.
        location.country = "US";
        Save().SetLocationInfo(location);
        Save().SetLocationForAnalytics(location);
    }

    /// The third and fourth levels as their pack hands them out, beside the two that the loop offers.
    static void OfferTwoMoreLevels() {
        for (const int level : {2, 3}) {
            const std::string record = LevelSettingsLookup::GetKey("", level, GameLevelGroup::A);
            Get<Fakes::FakeLevelSettings>().Records[level] = *Engine::Assets::Load<LevelSettings>(record);
        }
        Bus().Fire(LevelSettingsUpdatedSignal{});
    }

    /// Wins that many levels from the home screen on, as the game's own bot plays them.
    void WinLevels(int count) {
        ASSERT_EQ(PlayLine("bot " + std::to_string(count) + " 50"), "");
        StepSeconds(2);
    }

    /// Plays the next level without a tap until its clock runs out, and gives it up.
    void LoseTheNextLevel() {
        PlayFromHome();
        FailWindow& fail = Get<GameWindowManager>().GetWindow<FailWindow>();
        ASSERT_TRUE(StepUntil([&] { return fail.IsShowing(); }, 300)) << "The time did not run out";
        StepSeconds(1);
        ClickOn(fail, "Window/Close");
        StepSeconds(3);
        // The level's briefing opens again for another try; the player goes home instead.
        PressBack();
        StepSeconds(3);
    }

    /// Buys the pouch of coins and answers the test store's sheet with Buy.
    void BuyThePouch() {
        ASSERT_TRUE(StepUntil([] { return Market().IsInitialized(); }, 20)) << "The store did not start";
        bool bought = false;
        Market().PurchaseProduct({}, *Market().GetProduct("bv_coins_2"), [&bought] { bought = true; }, [](auto) {});
        ASSERT_EQ(PlayLine("store-sheet buy"), "");
        ASSERT_TRUE(StepUntil([&] { return bought; }, 10)) << "The pouch was not bought";
    }

    /// The names of what each service received, in order: the event's name, or the kind of record that is no event.
    std::map<std::string, std::vector<std::string>> Received() {
        std::map<std::string, std::vector<std::string>> names;
        for (const char* service : Services) {
            for (const Json& record : ReadService(service)) {
                names[service].push_back(NameOf(record));
            }
        }
        return names;
    }

    /// Every record of the service, as the server answers its operators.
    std::vector<Json> ReadService(const std::string& service) {
        Engine::HttpRequest request{.Url = "http://brassvale.local/collect/" + service + "/received"};
        request.Headers.TrySet("Authorization", "Bearer " + std::string(Testing::LocalBackend::OperatorKey));
        std::optional<Engine::HttpResponse> response;
        Engine::Http::Send(std::move(request)).OnDone(this, [&](const Engine::HttpResponse& done) { response = done; });
        EXPECT_TRUE(StepUntil([&] { return response.has_value(); }, 10));
        return Json::Parse(response->Body)["records"].Items();
    }

    static std::string NameOf(const Json& record) {
        for (const char* key : {"EventName", "event_type", "name", "token"}) {
            if (record.Contains(key) && !record[key].AsString().empty()) {
                return record[key].AsString();
            }
        }
        return record["kind"].AsString();
    }

    /// The names come in this order among the others that were sent.
    static void ExpectInOrder(const std::vector<std::string>& sent, const std::vector<std::string>& expected,
                              const std::string& service) {
        auto from = sent.begin();
        for (const std::string& name : expected) {
            from = std::find(from, sent.end(), name);
            ASSERT_NE(from, sent.end()) << service << " has no " << name << " after the one before\n"
                                        << PrintToString(sent);
            ++from;
        }
    }
};

TEST_F(AnalyticsRunTest, APlayersLevelsLossPurchaseAndQuitReachEveryServiceInOrderOnce) {
    FetchEveryPack();
    Start();
    LiveInTierOne();
    OfferTwoMoreLevels();
    LoseTheNextLevel();
    // The first level lost, then it, the second and the third won; the fourth has begun when the player buys and quits.
    WinLevels(3);
    BuyThePouch();
    StepSeconds(5);
    // Closing the game quits the fourth level; the next start sends what the closing one still held.
    RestartAfter(60);
    StepSeconds(40);

    // Per service, its key events in the order the player met them; those marked once are counted too.
    struct Expected {
        std::string Service;
        std::vector<std::string> InOrder;
        std::vector<std::string> Once;
    };
    const Expected table[] = {
        {"custom",
         {"start_session", "level_start", "level_losed", "level_start", "level_1_won", "level_won", "level_start",
          "level_won", "level_start", "level_won", "level_start", "first_purchase", "inapp_purchase_received",
          "Revenue (Verified)", "level_quit", "start_session"},
         {"level_losed", "level_1_won", "first_purchase", "inapp_purchase_received", "Revenue (Verified)",
          "level_quit"}},
        // Its first session began before the player's country was known; its sender keeps no queue, so the quit
        // logged as the game closes is not sent.
        {"amplitude",
         {"level_start", "level_losed", "level_start", "level_won", "level_start", "level_won", "level_start",
          "level_won", "level_start", "Revenue (Verified)", "start_session"},
         {"level_losed", "Revenue (Verified)"}},
        {"appsflyer",
         {"install", "launch", "start_session", "level_1_won", "af_level_achieved", "first_purchase", "purchase",
          "revenue_10cents", "launch", "start_session"},
         {"install", "level_1_won", "first_purchase", "purchase"}},
        {"firebase", {"start_session", "level_1_won", "first_purchase", "start_session"}, {"level_1_won"}},
        {"adjust", {"session_start", "q7lv2u", "p5rc4m", "session_start"}, {"p5rc4m"}},
        {"facebook",
         {"start_session", "first_interaction_level_started", "start_session"},
         {"first_interaction_level_started"}},
    };
    auto received = Received();
    for (const Expected& expected : table) {
        ExpectInOrder(received[expected.Service], expected.InOrder, expected.Service);
        for (const std::string& name : expected.Once) {
            EXPECT_EQ(std::ranges::count(received[expected.Service], name), 1) << expected.Service << " " << name;
        }
    }
    // Nothing that the pipeline queued arrived twice.
    std::set<std::string> ids;
    for (const Json& record : ReadService("custom")) {
        EXPECT_TRUE(ids.insert(record["Id"].AsString()).second) << record.ToString();
    }
}

TEST_F(AnalyticsRunTest, ATierThreePlayerOfflineSendsOnlyWhatTheCutOffLetsThroughOnceBackOnline) {
    Start();
    Testing::LocalBackend::Disconnect();
    WinLevels(1);
    Backend.Connect();
    StepSeconds(40);

    // The pipeline's own first-interaction events are not the game's and pass whatever the tier.
    std::vector<std::string> passing(AnalyticsHelper::EventsForTier23.begin(), AnalyticsHelper::EventsForTier23.end());
    std::vector<std::string> events;
    for (const Json& record : ReadService("custom")) {
        events.push_back(NameOf(record));
    }
    EXPECT_THAT(events, Contains("start_session"));
    EXPECT_THAT(events, Each(AnyOf(AnyOfArray(passing), StartsWith("first_interaction_"))));
}

}  // namespace
}  // namespace Game
