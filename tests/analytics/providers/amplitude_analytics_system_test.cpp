/*
 * Calls the game's analytics group and checks which events, with which properties, land in the
 * queue that the analytics package keeps on the device. Queued() is the common way to look: it
 * loads the persisted events, orders them by time and turns them into text. Some reports are held
 * back by the player's tier in the save, others by their own conditions, such as an ad of the own
 * network or a repeated exception. The queue is not emptied within a test, so later expectations
 * include what earlier calls left there.
 */
#include "analytics/providers/amplitude/amplitude_analytics_system.h"

#include "ads/mediation/ad_signal.h"
#include "analytics/game_analytics.h"
#include "analytics/revenue_event_data.h"
#include "backend/records/location_description.h"
#include "core/context/game_context.h"
#include "engine/base/console.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/analytics/package/analytics_facade.h"
#include "services/analytics/package/analytics_state_manager.h"
#include "services/analytics/package/custom_analytics.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

/// The provider as the game binds it, heard through what the analytics package queued on the device.
class AmplitudeAnalyticsSystemTest : public Testing::GameTest {
protected:
    // The project is loaded before a test body runs, because the static helpers fetch their
    // objects from the loaded game.
    AmplitudeAnalyticsSystemTest() { LoadProject(); }

    void TearDown() override {
        // The purchases here carry a receipt of no store's, of which the attribution provider tells.
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("AdjustAnalyticsSystem: LookupTransactionId")));
    }

    static IGameAnalyticsGroup& Analytics() { return Get<IGameAnalyticsGroup>(); }

    static void SetAnalyticsTier(int tier, const std::string& country = "DE") {
        LocationDescription location;
        location.tier = tier;
        location.country = country;
        Get<ISaveManager>().GetActiveStorage().SetLocationForAnalytics(location);
        Get<ISaveManager>().GetActiveStorage().SetLocationInfo(location);
    }

    /// "name {properties}" of each event in the queue, oldest first, without the properties of the package.
    static std::vector<std::string> Queued() {
        Tvn::AnalyticsStateManager& state = GameContext::Get().Analytics().GetCustomAnalytics().GetStateManager();
        std::vector<Tvn::AnalyticsEventState> events;
        for (const Engine::Guid& id : state.GetPersistedEvents()) {
            events.push_back(*state.LoadEvent(id));
        }
        // Calls made in quick succession can share a time, and the stable sort leaves such events
        // in the order in which they were listed.
        std::ranges::stable_sort(events, {}, &Tvn::AnalyticsEventState::EventTime);
        std::vector<std::string> heard;
        for (Tvn::AnalyticsEventState& event : events) {
            // This id would spoil the comparison of whole texts. It is removed from the loaded
            // copies, not from the queue.
            event.EventProperties.erase("custom_correlation_id");
            heard.push_back(event.EventName + " " + Tvn::ToJson(event.EventProperties).ToString());
        }
        return heard;
    }

    // A price of 2 with a coefficient of 0.5 is expected as a local revenue of 2 * 0.5 = 1. The
    // sale name decides the rest: empty gives a plain product, anything else a sale that also
    // carries its name and placement.
    static RevenueEventData Purchase(const std::string& saleName) {
        return {.BuyResultArgs = {.Id = "bv_coins_1", .Receipt = "r", .Signature = "s", .Price = 2},
                .Product = "bv_coins_1",
                .Placement = PurchasePlacement::SteamDlc,
                .SaleName = saleName,
                .Coefficient = 0.5f};
    }
};

// No tier is set here, so both events also show that revenue is queued without tier one.
TEST_F(AmplitudeAnalyticsSystemTest, RevenueIsAProductOrASaleAndPassesTheCutOff) {
    Analytics().LogRevenue(Purchase(""));
    Analytics().LogRevenue(Purchase("spring_sale"));
    // The package keeps the properties as texts, in the order of their keys.
    EXPECT_THAT(Queued(),
                ElementsAre(R"(Revenue (Verified) {"isVerified":"True","price":"2","productId":"bv_coins_1",)"
                            R"("quantity":"1","receipt":"r","revenueType":"product","revenue_local ":"1",)"
                            R"("signature":"s"})",
                            R"(Revenue (Verified) {"isVerified":"True","name":"spring_sale","placement":"steam_dlc",)"
                            R"("price":"2","productId":"bv_coins_1","quantity":"1","receipt":"r",)"
                            R"("revenueType":"sale","revenue_local ":"1","signature":"s"})"));
}

TEST_F(AmplitudeAnalyticsSystemTest, BelowTheFirstTierReportsAreCutOffButPropertiesAndRevenueStillGo) {
    Analytics().SaleEnabled("spring_sale", "bv_coins_1");
    Analytics().LogException(std::runtime_error("store away"));
    Analytics().ExceptionOccured("exception", "boom", "", "0A");
    // User properties are kept as texts: the number 150 becomes "150" and null becomes an empty
    // text, with the key still present.
    Analytics().UpdateUserProperties(Engine::Json::Object({{"coins", 150}, {"team", nullptr}}));
    Analytics().LogRevenue(Purchase(""));
    ASSERT_THAT(Queued(), SizeIs(1));
    // User properties do not travel as an event of their own here, so they are read from the
    // runtime state and not from the queue.
    const Tvn::TextMap properties =
        GameContext::Get().Analytics().GetCustomAnalytics().GetStateManager().RuntimeState().UserProperties;
    EXPECT_EQ(properties.at("coins"), "150");
    EXPECT_EQ(properties.at("team"), "");

    // The tier is looked up when a report is made: the same calls now pass without a restart. The
    // revenue event queued earlier still comes first.
    SetAnalyticsTier(1);
    Analytics().SaleEnabled("spring_sale", "bv_coins_1");
    Analytics().LogException(std::runtime_error("store away"));
    EXPECT_THAT(Queued(),
                ElementsAre(StartsWith("Revenue"), R"(sale_enabled {"name":"spring_sale","product_id":"bv_coins_1"})",
                            R"(purchase_exception {"reason":"store away"})"));
}

TEST_F(AmplitudeAnalyticsSystemTest, TheFacadeAsksTheProviderForTheTierAndTheTargetCountry) {
    SetAnalyticsTier(1, "GB");
    EXPECT_TRUE(AmplitudeAnalyticsSystem::Instance()->IsFirstTier());
    EXPECT_TRUE(AmplitudeAnalyticsSystem::Instance()->IsPlayerInAnalyticTargetCountry());
    // The answers follow the save at the moment of asking, so the same instance now gives the
    // opposite ones.
    SetAnalyticsTier(2, "DE");
    EXPECT_FALSE(AmplitudeAnalyticsSystem::Instance()->IsFirstTier());
    EXPECT_FALSE(AmplitudeAnalyticsSystem::Instance()->IsPlayerInAnalyticTargetCountry());
}

TEST_F(AmplitudeAnalyticsSystemTest, AnAdOfTheOwnNetworkIsNotReportedHere) {
    Analytics().AdRewardedVideoWatched({.AdType = EAdType::RewardedVideo, .IsInternalAd = true}, 1);
    EXPECT_THAT(Queued(), IsEmpty());
    // The same call without the internal flag is queued, so the flag alone held the first one
    // back. No tier is set, which shows that ad reports pass below tier one too.
    Analytics().AdRewardedVideoWatched({.AdType = EAdType::RewardedVideo}, 1);
    EXPECT_THAT(Queued(), ElementsAre(StartsWith("ad_rewarded_video")));
}

TEST_F(AmplitudeAnalyticsSystemTest, AnExceptionIsReportedOnceUntilTheMenuIsEnteredAgain) {
    // Below tier one exceptions would be cut off, and the test could not see the repeat being
    // dropped.
    SetAnalyticsTier(1);
    Engine::Console::Exception(std::runtime_error("the well ran dry"));
    Engine::Console::Exception(std::runtime_error("the well ran dry"));
    Engine::Console::Error("an ordinary error");
    Engine::Console::Warning("a warning");
    // Four console calls leave one event: the repeated exception is dropped, and plain errors and
    // warnings are not reported.
    ASSERT_THAT(Queued(), ElementsAre(StartsWith(R"(exception {"condition":")")));
    EXPECT_THAT(Queued()[0], HasSubstr("the well ran dry"));
    EXPECT_THAT(Queued()[0], ContainsRegex(R"("hash":"[0-9A-F]{32}")"));
    // Entering the menu forgets which exceptions were reported, so the same one is queued a second
    // time.
    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::Menu});
    Engine::Console::Exception(std::runtime_error("the well ran dry"));
    EXPECT_THAT(Queued(), SizeIs(2));
    // The errors logged on purpose are taken out here, or TearDown() would find them and fail the
    // test.
    TakeErrors();
}

}  // namespace
}  // namespace Game
