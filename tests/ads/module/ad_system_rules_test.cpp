/*
 * Checks the rules that decide whether, when and which of the module's own ads is offered, and the
 * counts that it reports. The tests open no window: they write watches straight into the history,
 * move the fixture's clock Now, and ask the module what it would do. Make comes first in each
 * test, since Configure puts its rules into the module that Make built. A watch belongs to the day
 * that Now shows, and TryFlushAdHistory carries finished days over into the week and the totals.
 */
#include "tests/ads/module/ad_module_fixture.h"

namespace Torvane::Testing {
namespace {

constexpr const char* TwoAds = R"({"Interstitials": [{"Id": "kites", "AppId": "app.kites", "Image": "kites.png"},
                                                     {"Id": "mill", "AppId": "app.mill", "Image": "mill.png"}],
                                   "RewardedVideos": [{"Id": "tides", "Video": "tides.webm"}]})";

// The one ad is needed because nothing is ready without an ad, whatever the rules say.
// WhaleRevenue is 50, so a case with 60 spent is a whale.
std::string WithRules(const std::string& rules) {
    return R"({"WhaleRevenue": 50, "InterstitialRules": )" + rules +
           R"(, "Interstitials": [{"Id": "kites", "Image": "kites.png"}]})";
}

using AdSystemRulesTest = AdModuleTest;

// The flush before each watch closes an earlier day first. With a count of 0 nothing is flushed
// either, so the case of five earlier watches and none today asks the module while Monday's
// entries still stand as the current day.
void WatchInterstitials(AdSystem& module, int count) {
    for (int i = 0; i < count; ++i) {
        module.TryFlushAdHistory();
        module.InterstitialLogic().TrackAdWatched("kites", "level_end", false, false);
    }
}

TEST_F(AdSystemRulesTest, TheDailyAndWeeklyLimitsHoldBackAllButWhales) {
    struct Case {
        const char* Rules;
        float MoneySpent;
        int WatchedEarlierThisWeek;
        int WatchedToday;
        bool IsReady;
    };
    // A limit of -1 is no limit, as twelve watches still leave the ad ready, and 0 holds it back
    // from the start. A daily limit of 3 lets two watches pass and stops at three, and five
    // watches from earlier in the week do not count towards it. The rules for paying users leave
    // alone a user who has spent nothing.
    const Case cases[] = {
        {R"({"Normal": {"DailyLimit": 0, "WeeklyLimit": -1}})", 0, 0, 0, false},
        {R"({"Normal": {"DailyLimit": -1, "WeeklyLimit": -1}})", 0, 0, 12, true},
        {R"({"Normal": {"DailyLimit": 3, "WeeklyLimit": -1}})", 0, 5, 2, true},
        {R"({"Normal": {"DailyLimit": 3, "WeeklyLimit": -1}})", 0, 0, 3, false},
        {R"({"Normal": {"DailyLimit": -1, "WeeklyLimit": 5}})", 0, 5, 0, false},
        {R"({"Paying": {"DailyLimit": 0}})", 0, 0, 0, true},
        {R"({"Normal": {"DailyLimit": 0}})", 60, 0, 4, true},
    };
    for (const Case& test : cases) {
        Settings.MoneySpent = test.MoneySpent;
        Now = {2026, 12, 28, 9};  // a Monday
        AdSystem& module = Make();
        Configure(WithRules(test.Rules));
        WatchInterstitials(module, test.WatchedEarlierThisWeek);
        Now = {2026, 12, 30, 9};
        WatchInterstitials(module, test.WatchedToday);
        EXPECT_EQ(module.IsInterstitialReady(), test.IsReady) << test.Rules << " " << test.WatchedToday;
    }
}

TEST_F(AdSystemRulesTest, TheLimitComesBeforeTheNetworkAndTheWeekEndsOnMonday) {
    // The network is enabled to show that it does not get round the limit.
    Settings.IsNetworkEnabled = true;
    Now = {2026, 12, 30, 9};  // a Wednesday
    AdSystem& module = Make();
    Configure(WithRules(R"({"Normal": {"DailyLimit": -1, "WeeklyLimit": 2}})"));
    WatchInterstitials(module, 2);
    EXPECT_FALSE(module.IsInterstitialReady());

    // The week runs on over the new year: two watches on Wednesday still fill the limit of 2 late
    // on Sunday, and the first hour of Monday opens a new week.
    Now = {2027, 1, 3, 23};  // Sunday
    EXPECT_FALSE(module.IsInterstitialReady());
    Now = {2027, 1, 4, 0};  // Monday
    EXPECT_TRUE(module.IsInterstitialReady());
    // A new week frees the limit but takes nothing from the total.
    EXPECT_EQ(module.InterstitialLogic().InternalWatchCount(), 2);

    // A clock that goes back flushes the day into the totals and keeps the week.
    WatchInterstitials(module, 1);
    Now = {2027, 1, 2, 0};
    module.TryFlushAdHistory();
    // The one watch from Monday moves from the day into the week, and the total comes to 2 + 1 =
    // 3.
    const AdHistory& history = module.GlobalStateManager().State().InterstitialHistory;
    EXPECT_TRUE(history.CurrentDayEntries.empty());
    EXPECT_EQ(history.CurrentWeekEntries.size(), 1u);
    EXPECT_EQ(history.TotalInternalCount, 3);
}

TEST_F(AdSystemRulesTest, TheLeastWatchedReadyAdOfTheWeekComesNext) {
    Settings.InstalledApps = {};
    Now = {2026, 12, 29, 9};
    AdSystem& module = Make();
    Configure(TwoAds);
    AdSystemInterstitialLogic& logic = module.InterstitialLogic();
    EXPECT_EQ(logic.TryGetMatchingAds(false)->Id, "kites");  // a tie goes to the first

    // Today's watch counts twice, so one watch on an earlier day of the week weighs less.
    module.TryFlushAdHistory();
    logic.TrackAdWatched("mill", "menu", false, false);
    Now = {2026, 12, 30, 9};
    // The flush moves mill's watch out of the current day, so it weighs 1 while the watch of kites
    // today weighs 2. Mill is then the lower of the two and comes next.
    module.TryFlushAdHistory();
    logic.TrackAdWatched("kites", "menu", false, false);
    EXPECT_EQ(logic.GetCurrentWeekAdWatchCountById("kites"), 2);
    EXPECT_EQ(logic.TryGetMatchingAds(false)->Id, "mill");

    // An invalid ad is skipped until the next configuration clears the flags.
    module.RuntimeStateHolder().State->InterstitialState["mill"] = false;
    // Kites is chosen in spite of its higher count, because the flag takes mill out before the
    // counts are compared.
    EXPECT_EQ(logic.TryGetMatchingAds(false)->Id, "kites");
    EXPECT_TRUE(HasLog("skip invalid ad 'mill'"));
}

TEST_F(AdSystemRulesTest, AnInstalledAppIsNeverAdvertised) {
    Settings.InstalledApps = {"app.kites", "app.mill"};
    AdSystem& module = Make();
    Configure(TwoAds);
    // With both apps installed no ad is left, which gives a null pointer here and makes the
    // interstitial as a whole not ready.
    EXPECT_EQ(module.InterstitialLogic().TryGetMatchingAds(false), nullptr);
    EXPECT_FALSE(module.IsInterstitialReady());
}

TEST_F(AdSystemRulesTest, TheModulesTurnComesAfterEnoughOfTheHostsAds) {
    AdSystem& module = Make();
    // The configuration has rules but no ads, so the turn follows from the counts alone.
    Configure(R"({"InterstitialRules": {"FirstShowCount": 3, "Normal": {"NextShowCount": 5}}})");
    const auto thirdParty = [&module](int count) {
        for (int i = 0; i < count; ++i) {
            module.TrackThirdPartyInterstitialWatched("menu");
        }
    };
    // FirstShowCount names the place of the module's first ad: with 3, two ads of the host come
    // first and the third is the module's.
    thirdParty(1);
    EXPECT_FALSE(module.ShouldShowNextInterstitial());
    thirdParty(1);
    EXPECT_TRUE(module.ShouldShowNextInterstitial());
    EXPECT_EQ(module.GetInterstitialAdNetworkState(true), AdNetworkState::AD_NETWORK_TURN);

    // A watch of the module's own starts the count again, even with an empty id. NextShowCount is
    // 5, so three ads of the host are too few and the fourth makes the next one the module's.
    module.InterstitialLogic().TrackAdWatched("", "menu", false, false);
    thirdParty(3);
    EXPECT_FALSE(module.ShouldShowNextInterstitial());
    EXPECT_EQ(module.GetInterstitialAdNetworkState(false), AdNetworkState::IRONSOURCE_UNAVAILABLE);
    thirdParty(1);
    EXPECT_TRUE(module.ShouldShowNextInterstitial());

    // With a FirstShowCount of 1 no ad of the host has to come first, so the new day opens with
    // the module's turn.
    Configure(R"({"InterstitialRules": {"FirstShowCount": 1}})");
    Now = Now.AddDays(1);
    module.TryFlushAdHistory();
    EXPECT_TRUE(module.ShouldShowNextInterstitial());
}

TEST_F(AdSystemRulesTest, MigratedCountsJoinTheTotalsAndTheUserProperties) {
    AdSystem& module = Make();
    // The third number goes into the overall total only: 3 + 4 + 10 = 17.
    module.MigrateUserProperties(3, 4, 10);
    EXPECT_EQ(module.TotalAdInterstitialWatchedCount(), 3);
    EXPECT_EQ(module.TotalAdRewardedWatchedCount(), 4);
    EXPECT_EQ(module.TotalAdWatchedCount(), 17);
    EXPECT_EQ(UserPropertyValues["ad_watched_total"], "17");
    EXPECT_EQ(UserPropertyValues["ad_module_user_paying"], "not_paying");

    // The fifth of the host's interstitials is a milestone; the sixth is not.
    module.MigrateUserProperties(0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        // Tracking comes before sending, so an event's daily count includes its own watch, and the
        // last of the six says 6.
        module.TrackThirdPartyInterstitialWatched("menu");
        module.SendThirdPartyInterstitialWatchEvents("menu", Engine::Json::Object(), std::nullopt);
    }
    EXPECT_EQ(Milestones, (std::vector<std::string>{"ad_interstitial_1", "ad_interstitial_5"}));
    EXPECT_EQ(Events.back().Parameters["ad_network_state"].AsString(), "IRONSOURCE_TURN");
    EXPECT_EQ(Events.back().Parameters["daily_watch_count"].AsInt(), 6);
}

}  // namespace
}  // namespace Torvane::Testing
