/*
 * Calls the reporting operations of the generic provider on a subclass that writes events down
 * instead of sending them, then compares names and property texts. The subclass replaces the last
 * step, LogEventInternal(), so the shaping and the cut-off before it run as they are. Provider()
 * loads the project on its first call, so it has to come before anything that touches the save or
 * the bus. The first three tests check which events pass the cut-off; the other two set tier one
 * and check the shapes.
 */
#include "analytics/providers/generic/generic_analytics_system.h"

#include <functional>

#include "ads/mediation/ad_signal.h"
#include "backend/records/location_description.h"
#include "config/remote/patch_copy.h"
#include "config/remote/remote_common_settings.h"
#include "config/remote/remote_settings_manager.h"
#include "config/version/groups.h"
#include "devtools/profiler/profiler_record.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_product.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

/// The shaping as the service would receive it: "name {properties}".
class HeardProvider final : public GenericAnalyticsSystem {
public:
    // Events in the order in which they were reported. Callers clear the list before they look at
    // a new group of calls.
    std::vector<std::string> Heard;

protected:
    void LogEventInternal(const std::string& eventName, const Json* parameters) override {
        // An event without parameters is written with "-", which keeps it apart from one with an
        // empty object.
        Heard.push_back(eventName + " " + (parameters ? parameters->ToString() : "-"));
    }
};

class GenericAnalyticsSystemTest : public Testing::GameTest {
protected:
    HeardProvider& Provider() {
        // Created once and then kept, so settings made between two calls act on the same provider.
        if (!_provider) {
            LoadProject();
            _provider = GetContainer().Create<HeardProvider>();
        }
        return *_provider;
    }

    static void SetAnalyticsTier(int tier) {
        LocationDescription location;
        location.tier = tier;
        // Only the location for analytics is written, and the cut-off goes by that one.
        Get<ISaveManager>().GetActiveStorage().SetLocationForAnalytics(location);
    }

    /// One event that the cut-off holds back and two that it lets through, with their names.
    std::vector<std::string> SendThreeEvents() {
        // Clearing first lets a test send the same three events again after changing one
        // condition.
        Provider().Heard.clear();
        // This is the event that the cut-off holds back; the ad and the purchase pass at every
        // tier.
        Provider().LowOnCoins(12, 150);
        Provider().AdInterstitialWatched(EAdType::Interstitial, EAdPlacement::Interstitial, nullptr);
        Provider().InAppPurchaseReceived(PremiumProduct{.Id = "coins_1"}, "");
        std::vector<std::string> names;
        for (const std::string& heard : Provider().Heard) {
            // The name ends at the first space: "ad_interstitial {...}" gives "ad_interstitial".
            names.push_back(heard.substr(0, heard.find(' ')));
        }
        return names;
    }

private:
    std::shared_ptr<HeardProvider> _provider;
};

TEST_F(GenericAnalyticsSystemTest, TheLowerTiersReportOnlySessionsAdsAndPurchasesUntilAPaymentOrATierOne) {
    // No stored location counts as the third tier.
    EXPECT_THAT(SendThreeEvents(), ElementsAre("ad_interstitial", "inapp_purchase_received"));
    SetAnalyticsTier(2);
    EXPECT_THAT(SendThreeEvents(), ElementsAre("ad_interstitial", "inapp_purchase_received"));

    // The tier is still 2 here, so the payment alone lifts the cut-off.
    Get<ISaveManager>().GetActiveStorage().SetIsPayUser();
    EXPECT_THAT(SendThreeEvents(), ElementsAre("low_on_coins", "ad_interstitial", "inapp_purchase_received"));
}

TEST_F(GenericAnalyticsSystemTest, ATierOnePlayerReportsEverything) {
    // Loads the project, without which there is no save to write the tier to.
    Provider();
    SetAnalyticsTier(1);
    EXPECT_THAT(SendThreeEvents(), ElementsAre("low_on_coins", "ad_interstitial", "inapp_purchase_received"));
}

TEST_F(GenericAnalyticsSystemTest, TheRemoteSwitchLiftsTheCutOff) {
    Provider();
    // The provider exists already and holds the old value of the switch, so the file has to be
    // written before the signal makes it read again. No tier is set, which leaves the switch as
    // the only reason for the third event.
    RemoteCommonSettings{.AnalyticsForTiers = true}.Save(
        PatchCopy::Plain(RemoteSettingsManager::CommonSettingsName).GetPath());
    // The kept copy of the switch is read again when the level group changes.
    Bus().Fire(LevelGroupChangedSignal{});
    EXPECT_THAT(SendThreeEvents(), ElementsAre("low_on_coins", "ad_interstitial", "inapp_purchase_received"));
}

TEST_F(GenericAnalyticsSystemTest, EachOperationShapesItsEvent) {
    Provider();
    // With tier one nothing is cut off, so a case that hears no event does so because of the
    // operation itself.
    SetAnalyticsTier(1);
    // Two hours of energy are reported in seconds: 2 * 3600 = 7200, under LifeInfinity_added.
    PremiumProduct lives{.Id = "lives_2h", .EnergyHours = 2};
    // An infinite booster is reported as time and a counted one as a number: the 30 goes to
    // Acceleration_time_added, the 2 to SuperWorker_added.
    lives.Boosters = {{.BoosterType = BoosterType::Acceleration, .Count = 30, .IsInfinity = true},
                      {.BoosterType = BoosterType::SuperWorker, .Count = 2}};
    lives.Bonuses = {{.BonusType = BonusType::MultifunctionalHammer, .Count = 3}};
    // Just two fields of the impression are filled. The others are still sent, as empty texts or,
    // for lifetimeRevenue, as null.
    AdSignal rewarded{.AdType = EAdType::RewardedVideo,
                      .AdPlacement = EAdPlacement::LifesForAd,
                      .Reward = AnalyticsItems{{EAnalyticsItemType::LifeRestore, 1}},
                      .ImpressionData = AdImpressionData{.adNetwork = "brassnet", .revenue = 0.02}};
    struct Case {
        std::function<void(GenericAnalyticsSystem&)> Call;
        // The events expected from the call, in order. An empty list means that the call must
        // report nothing.
        std::vector<std::string> Heard;
    };
    // Texts are compared whole, so the order of the keys counts as well. Some operations choose
    // the name by their argument: an item given for an ad becomes item_for_ad and one from the
    // tutorial item_for_free, while returning after 7 days puts the day into the name. Winning
    // level 2 reports nothing, whereas level 30 has an event of its own. An empty second text in
    // ClickBuyButton() leaves no key behind, and the channel "Facebook" is sent in lower case.
    const std::vector<Case> cases = {
        {[](auto& p) { p.ItemForFree(EAnalyticsItemType::LifeRestore, 2, EBuyItemReason::EnergyForAd); },
         {R"(item_for_ad {"item_type":"LifeRestore","count":2,"reason":"energy_for_ad"})"}},
        {[](auto& p) { p.ItemForFree(EAnalyticsItemType::Hammer, 1, EBuyItemReason::Tutorial); },
         {R"(item_for_free {"item_type":"Hammer","count":1,"reason":"Tutorial"})"}},
        {[](auto& p) { p.ClickBuyButton("coins_1", "", "shop"); },
         {R"(click_buy_button {"productId":"coins_1","placement":"shop"})"}},
        {[](auto& p) { p.NoAdsOffer(ENoAdsOfferStatus::Click); }, {"no_ads_offer_click -"}},
        {[](auto& p) { p.DefiniteLevelWon(2); }, {}},
        {[](auto& p) { p.DefiniteLevelWon(30); }, {"level_30_won -"}},
        {[](auto& p) {
             // An amount of 0 is left out, so the coins get no key, and the day is sent as a text.
             p.DailyRewardReceived(3, {{EAnalyticsItemType::Coin, 0}, {EAnalyticsItemType::LifeRestore, 2}});
         },
         {R"(daily_reward_received {"LifeRestore_added":2,"day":"3"})"}},
        {[](auto& p) {
             // The infinite van goes under a key of time, and coins are reported as
             // currency_added.
             p.WinStarChestRewardReceived(
                 {{EAnalyticsItemType::SuperVanInfinity, 7200}, {EAnalyticsItemType::Coin, 75}});
         },
         {R"(stars_chest_reward_received {"SuperVan_time_added":7200,"currency_added":75})"}},
        {[&](auto& p) { p.InAppPurchaseReceived(lives, "spring"); },
         {R"(inapp_purchase_received {"product_id ":"lives_2h","name":"spring","LifeInfinity_added":7200,)"
          R"("Acceleration_time_added":30,"SuperWorker_added":2,"MultifunctionalHammer_added":3})"}},
        {[&](auto& p) { p.AdRewardedVideoWatched(rewarded, 4); },
         {R"(ad_rewarded_video {"ad_type":"RewardedVideo","ad_placement":"lifes_for_ad","adUnit":"",)"
          R"("adNetwork":"brassnet","instance":"","Name":"","country":"","placement":"","revenue":0.02,)"
          R"("precision":"","ab":"","segmentName":"","lifetimeRevenue":null,"encryptedCPM":"","LifeRestore_added":1})"}},
        {[](auto& p) { p.AdException(EAdPlacement::DoubleCoins, 7, "no fill"); },
         {R"(ad_exception {"ad_placement":"DoubleCoins","exception_message":"no fill","exception_id":7})"}},
        {[](auto& p) { p.UpdateGame(100); }, {R"(config_update {"currency_added":100})"}},
        {[](auto& p) { p.EventWon("e1", "Halloween", 2, {}); },
         {R"(event_won {"event_id":"e1","event_type":"Halloween"})"}},
        {[](auto& p) { p.EventLosed("e2", 0.5f, "StrikeFive", 3, Engine::DateTime(2026, 10, 1), 4); },
         {R"(event_losed {"event_id":"e2","closeness":0.5,"event_type":"StrikeFive",)"
          R"("start_date":"2026-10-01T00:00:00Z","max_event_level":4,"event_attempt":3})"}},
        {[](auto& p) { p.SaveConnection("Facebook"); }, {R"(saves_connection {"channel":"facebook"})"}},
        {[](auto& p) { p.UserReturned(7); }, {"returned_on_d7_r -"}},
        {[](auto& p) { p.TimeProfiler("start", {{"load", 1200}, {"menu", 300}}); },
         {R"(time_profiler {"profileName":"start","load":1200,"menu":300})"}},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        // Each case sees its own events only. The index in the message counts from 0, so "case 4"
        // is the call for level 2.
        Provider().Heard.clear();
        cases[index].Call(Provider());
        EXPECT_THAT(Provider().Heard, ElementsAreArray(cases[index].Heard)) << "case " << index;
    }
}

TEST_F(GenericAnalyticsSystemTest, LevelPerformanceSendsOneEventARecordWithoutItsZone) {
    Provider();
    SetAnalyticsTier(1);
    ProfilerRecords records;
    // The level record adds level, type and state ahead of its measurements; the plain records
    // below start straight with the time.
    records.Set("loading", std::make_shared<LevelProfilerRecord>(false, 4, "Current", "Loaded"));
    records.Set("scene", std::make_shared<ProfilerRecord>(false));
    records.Set("intro", std::make_shared<ProfilerRecord>(false));
    Provider().LevelPerformance(records);
    ASSERT_THAT(Provider().Heard, SizeIs(3));
    // Only the beginning is compared, because the measured values that follow differ from run to
    // run.
    EXPECT_THAT(Provider().Heard[0], StartsWith(R"(level_performance {"level":4,"type":"Current","state":"Loaded",)"));
    EXPECT_THAT(Provider().Heard[1], StartsWith(R"(level_performance {"time":)"));
    // The key under which a record was stored is its zone, and it must not show up in the event.
    EXPECT_THAT(Provider().Heard[2], Not(HasSubstr("intro")));
}

}  // namespace
}  // namespace Game
