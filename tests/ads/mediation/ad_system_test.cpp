/*
 * Checks when the ad service offers each placement, what a show writes to the save, and which
 * live-ops config is chosen. Most of the rule tests put the service in a scene of its own, over a
 * back end that answers at once as the test says and over documents the test supplies; others use
 * the service, dummy back end and shipped documents of the loaded project. Readiness combines the
 * chosen config, the saved counters and time stamps, and the back end's answer, so tests arrange
 * the save before they ask. The last fixture restarts the game on a movable server clock to check
 * when the daily counters begin again.
 */
#include "ads/mediation/ad_system.h"

#include "ads/mediation/ad_signal.h"
#include "ads/mediation/ads_counter_data.h"
#include "ads/mediation/i_ad_system.h"
#include "ads/mediation/live_ops_ad_client.h"
#include "ads/mediation/mediation_settings.h"
#include "content/network/network_time_manager.h"
#include "engine/container/installer.h"
#include "engine/scene/scenes.h"
#include "level/settings/level_settings.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/chests/chest_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"
#include "tests/meta/lives/lives_test.h"

namespace Game {

/// A back end whose readiness and results the test sets.
class FakeAdBackEnd final : public Service, public IAdSystem {
public:
    bool Ready = true;
    AdShowResult Result = AdShowResult::Success();
    int Shows = 0;

    // One flag answers for all ad types and placements. It starts as true, so a refusal in a test
    // comes from the ad service's own rules unless the test clears it.
    bool IsReady(AdTypes /*adTypes*/, const std::string& /*placement*/) override { return Ready; }
    Promise<AdShowResult> ShowRewarded(AdTypes /*adType*/, const std::string& /*placement*/,
                                       const Json& /*eventProperties*/) override {
        // Rewarded ads and interstitials share this counter, so it tells how many shows reached
        // the back end but not of which kind.
        ++Shows;
        // The promise is already resolved when it is returned, which lets tests read the save and
        // the signals straight after a show call.
        return Promise<AdShowResult>::Resolved(Result);
    }
    Promise<AdShowResult> ShowInterstitial(AdTypes /*adType*/, const std::string& /*placement*/) override {
        ++Shows;
        return Promise<AdShowResult>::Resolved(Result);
    }
    std::optional<AdImpressionData> GetImpressionData(EAdType /*type*/) override { return std::nullopt; }
    bool IsInitialized() override { return true; }
    void Initialize(bool /*onlyRewarded*/) override {}
    void RegisterIAP(double /*price*/) override {}
    void RegisterDLC(const std::string& /*id*/) override {}
};

/// The live-ops documents of these tests: one config, "default", with every reference.
inline LiveOps::AdData testAdData;

/// An ad service of its own over the fake back end and the test's documents, in a scene of its own.
class TestAdSystemInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // Bound under the interface for the ad service, and still reachable as its own type, since
        // the tests fetch FakeAdBackEnd to set its answers.
        container.Bind<FakeAdBackEnd>().As<IAdSystem>();
        container.BindValue(MediationPlatformSettings{}).OnlyAs<IMediationSettings>();
        // Copies the documents as they are when the scene is installed. A later change to
        // testAdData does not reach the service already loaded.
        container.BindValue(Asset<LiveOps::AdData>(std::make_shared<LiveOps::AdData>(testAdData)))
            .For<LiveOpsAdClient>();
        container.Bind<LiveOpsAdClient>();
        container.Bind<AdSystem>();
    }
};

// Nothing reads this object by name. LoadAdSystem asks for the installer with the string
// "TestAdSystemInstaller", so the string and the class name must stay in step.
const ComponentType<TestAdSystemInstaller> testAdSystemInstallerType;

namespace {

using namespace testing;

// Payers and non-payers share their records here, so a test that needs them to differ must split
// them itself. The config also names an "interstitial" record that is not among the documents; the
// interstitial test adds it. The small limits, such as one chest ad a day, let a test reach a cap
// in one or two shows.
LiveOps::AdData DefaultAdData() {
    LiveOps::AdData data;
    data.AdConfigs = {{.unnyId = "c",
                       .unnyIdLifeReward = "life",
                       .unnyIdNonPayersBoosterReward = "booster",
                       .unnyIdPayersBoosterReward = "booster",
                       .unnyIdChestReward = "chest",
                       .unnyIdNonPayersInterstitial = "interstitial",
                       .unnyIdPayersInterstitial = "interstitial",
                       .unnyIdDoubleReward = "double",
                       .unnyIdNonPayersExtraTimeReward = "time",
                       .unnyIdPayersExtraTimeReward = "time",
                       .Description = "Default"}};
    data.LifeRewards = {{.unnyId = "life", .LifeTimeout = 600, .HasCountInDay = true, .CountInDay = 2}};
    data.BoosterRewards = {{.unnyId = "booster",
                            .MinLevel = 5,
                            .FailCount = 3,
                            .IntervalInLevels = 1,
                            .HasCountInDay = true,
                            .CountInDay = 4,
                            .IsEnabled = true,
                            .HardLevelAccess = 2}};
    data.ChestRewards = {{.unnyId = "chest", .ChestHasCountInDay = true, .ChestCountInDay = 1}};
    data.DoubleRewards = {{.unnyId = "double", .IsEnabled = true, .MinLevel = 10}};
    data.ExtraTimeRewards = {
        {.unnyId = "time", .FailCount = 3, .MinLevel = 1, .IntervalInLevels = 1, .CountInDay = 2, .IsEnabled = true}};
    return data;
}

class AdSystemTest : public Testing::GameTest {
protected:
    // The switch that ends ads at once is set before the project loads, and the wait for live ops
    // comes last, so a test starts with its config already chosen.
    AdSystemTest() {
        AdsEndAtOnce = true;
        LoadProject();
        SettleInTheMenu();
        WaitForLiveOps();
    }

    /// The test's own service over the fake back end, with the documents as they stand.
    AdSystem& LoadAdSystem(const LiveOps::AdData& data = DefaultAdData()) {
        // Must come before the scene loads, because the installer takes its copy of the documents
        // during that load.
        testAdData = data;
        Testing::LoadLevelScene({"TestAdSystemInstaller"});
        WaitForLiveOps();
        return Get<AdSystem>();
    }

    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    // Sets the count to the given value instead of adding to it, so a loop can go through its
    // failure counts in whatever order it likes.
    static void SetFails(int level, int count) { Save().SetFailLevelCount(level, count, ELevelType::Current); }
};

TEST_F(AdSystemTest, NoPlacementIsReadyUntilTheLiveOpsConfigIsChosen) {
    LiveOps::AdData data = DefaultAdData();
    // The reward records stay in place and the back end reports ready, so the refusals below come
    // from the missing config alone.
    data.AdConfigs.clear();
    AdSystem& ads = LoadAdSystem(data);

    EXPECT_EQ(ads.Settings(), nullptr);
    EXPECT_FALSE(ads.IsAdEnergyRewardReadyToShow());
    EXPECT_FALSE(ads.IsAdChestPlacementReady());
}

TEST_F(AdSystemTest, TheBoosterOfferFollowsTheLevelTheFailuresAndTheHardness) {
    AdSystem& ads = LoadAdSystem();
    const LevelSettings easy{.Hard = 1};
    const LevelSettings hard{.Hard = 2};
    struct Case {
        int Level;
        int Fails;
        const LevelSettings& Settings;
        bool Ready;
    };
    // With MinLevel 5, level 5 is refused and level 6 is offered. With FailCount 3, two failures
    // still leave the offer open and the third closes it. With HardLevelAccess 2, a level of Hard
    // 1 passes and one of Hard 2 does not.
    for (const auto& [level, fails, settings, ready] :
         {Case{5, 0, easy, false}, Case{6, 0, easy, true}, Case{6, 2, easy, true}, Case{6, 3, easy, false},
          Case{6, 0, hard, false}}) {
        SetFails(level, fails);
        EXPECT_EQ(ads.IsAdBoosterRewardReadyToShow(level, settings), ready) << level << " after " << fails;
    }
}

TEST_F(AdSystemTest, ExtraTimeComesAtEveryThirdFailureFromTheSecondAndIsCappedByTheBoosterAdsOfTheDay) {
    AdSystem& ads = LoadAdSystem();
    const LevelSettings easy{.Hard = 0};
    // With FailCount 3 the offer comes when the failures plus the attempt being played make a
    // multiple of three: 2 + 1 = 3 and 5 + 1 = 6 pass, while 0 + 1 = 1 and 3 + 1 = 4 do not.
    for (const auto& [fails, ready] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, true}, {3, false}, {5, true}}) {
        SetFails(3, fails);
        EXPECT_EQ(ads.IsAdExtraTimeRewardReadyToShow(3, easy), ready) << fails;
    }
    // The loop left the failures at 5, which was just accepted on an easy level, so here the
    // hardness alone refuses.
    EXPECT_FALSE(ads.IsAdExtraTimeRewardReadyToShow(3, LevelSettings{.Hard = 2}));

    // Two booster ads fill the extra time's cap of the day; extra-time ads themselves count nowhere.
    SetFails(3, 2);
    ads.ShowAdExtraTimeReward({});
    // An extra-time show that succeeds leaves the booster count at zero, though that count is what
    // its own cap is compared with.
    EXPECT_EQ(Save().GetAdsCounterData().AdBoosterCount, 0);
    ads.ShowAdBoosterReward({});
    ads.ShowAdBoosterReward({});
    // Clears the stamp that the extra-time show left, so that a time-out cannot explain the
    // refusal. What remains is the booster count of 2 against the extra time's CountInDay of 2;
    // the booster's own cap of 4 is not reached.
    Save().SetLastTimeAdExtraTimeReward(0);
    EXPECT_FALSE(ads.IsAdExtraTimeRewardReadyToShow(3, easy));
}

TEST_F(AdSystemTest, TheDailyCapsCountOnlySuccessesAndTheTimeOutStartsEvenWhenAShowFails) {
    AdSystem& ads = LoadAdSystem();
    auto& backEnd = Get<FakeAdBackEnd>();
    ASSERT_TRUE(ads.IsAdChestPlacementReady());

    // A skipped ad uses up nothing: the chest cap is 1, and the placement is still ready
    // afterwards. The success that follows brings the count to 1 and closes it.
    backEnd.Result = AdShowResult::Skipped();
    ads.ShowAdChestAds({});
    EXPECT_TRUE(ads.IsAdChestPlacementReady());
    backEnd.Result = AdShowResult::Success();
    ads.ShowAdChestAds({});
    EXPECT_FALSE(ads.IsAdChestPlacementReady());
    EXPECT_EQ(Save().GetAdsCounterData().AdChestCount, 1);

    // The failed show leaves the life count at 0, below its cap of 2, so it is the time-out
    // started by the attempt that makes the placement unready.
    backEnd.Result = AdShowResult::Failed();
    ASSERT_TRUE(ads.IsAdEnergyRewardReadyToShow());
    ads.ShowAdEnergyReward({});
    EXPECT_FALSE(ads.IsAdEnergyRewardReadyToShow());
    EXPECT_EQ(Save().GetAdsCounterData().AdEnergyRewardCount, 0);
}

TEST_F(AdSystemTest, AFailedShowSignalsOnlyItsStartAndEnd) {
    AdSystem& ads = LoadAdSystem();
    Get<FakeAdBackEnd>().Result = AdShowResult::Failed();
    // The list must be requested before the show. The reference stays live, and signals fired
    // later appear in it.
    const auto& signals = Record<AdSignal>();

    ads.ShowAdBoosterReward({{EAnalyticsItemType::Accelerator, 1}});

    ASSERT_THAT(signals, SizeIs(2));
    EXPECT_EQ(signals[0].AdState, EAdState::Start);
    EXPECT_EQ(signals[1].AdState, EAdState::End);
    // The stamp is written although the ad failed, so a failed attempt also begins the wait for
    // the next offer.
    EXPECT_GT(Save().GetLastTimeAdBoosterReward(), 0);
}

TEST_F(AdSystemTest, TheFirstSegmentationWhoseConditionFailsChoosesTheConfig) {
    LiveOps::AdData data = DefaultAdData();
    // The copy keeps the reward references of "c", so after the next two lines the configs differ
    // just in their id and description.
    data.AdConfigs.push_back(data.AdConfigs.front());
    data.AdConfigs.back().unnyId = "generous";
    data.AdConfigs.back().Description = "generous";
    // The first entry names the condition "payers", for which this data adds no record, and it is
    // passed over. The second names no condition and supplies the config.
    data.Segmentations = {{.unnyIdConfig = "c", .unnyIdConditions = "payers", .Description = "payers"},
                          {.unnyIdConfig = "generous", .Description = "everyone"}};
    AdSystem& ads = LoadAdSystem(data);

    ASSERT_NE(ads.Settings(), nullptr);
    EXPECT_EQ(ads.Settings()->Configs().Description, "generous");
    EXPECT_EQ(Save().GetBalancyAdsConfig(), "generous");
    // The save records the segmentation by its Description, the one label these entries have of
    // their own.
    EXPECT_EQ(Save().GetBalancyAdsSegmentation(), "everyone");
}

TEST_F(AdSystemTest, AShowThroughTheDummyBackEndSucceedsCountsAndWritesItsStamps) {
    // Taken from the loaded project, not from LoadAdSystem, so the dummy back end and the shipped
    // documents are in use.
    AdSystem& ads = Get<AdSystem>();
    ASSERT_NE(ads.Settings(), nullptr);
    EXPECT_FALSE(ads.IsAdEnergyRewardReadyToShow());  // the dummy is never ready
    // Gives the show a level to record; the last check expects this 7 in the save.
    Save().SetCurrentLevel(7);
    const auto& signals = Record<AdSignal>();
    std::optional<AdShowResult> result;

    // The show goes ahead although the placement has just reported not ready. Readiness is for the
    // caller to ask; this method does not refuse by it.
    ads.ShowAdEnergyReward({{EAnalyticsItemType::LifeRestore, 1}}).Then(this, [&](const AdShowResult& shown) {
        result = shown;
    });
    Step();

    EXPECT_EQ(result, AdShowResult::Success());
    ASSERT_THAT(signals, SizeIs(3));
    // The start and end signals do not describe the ad being shown: both say Banner and AdChest
    // around a rewarded ad for lives. A listener that needs the type, the placement or the reward
    // has to take them from the Showed signal between them.
    for (const AdSignal& signal : {signals[0], signals[2]}) {
        EXPECT_EQ(signal.AdType, EAdType::Banner);
        EXPECT_EQ(signal.AdPlacement, EAdPlacement::AdChest);
    }
    EXPECT_EQ(signals[1].AdState, EAdState::Showed);
    EXPECT_EQ(signals[1].AdType, EAdType::RewardedVideo);
    EXPECT_EQ(signals[1].AdPlacement, EAdPlacement::LifesForAd);
    EXPECT_EQ(signals[1].Reward->ValueOr(EAnalyticsItemType::LifeRestore), 1);
    EXPECT_EQ(signals[2].AdState, EAdState::End);
    // The stamp is in seconds of network time, compared with a tolerance of one second because the
    // clock may move between the show and the check.
    EXPECT_NEAR(Save().GetLastTimeAdEnergyReward(), Get<NetworkTimeManager>().GetTotalSeconds(), 1);
    EXPECT_EQ(Save().GetAdsCounterData().AdEnergyRewardCount, 1);
    EXPECT_EQ(Save().GetLastLevelWhenAdShowed(), 7);
}

TEST_F(AdSystemTest, AnInterstitialAfterPlayHoldsBackTheNextOneOfThatGame) {
    LiveOps::AdData data = DefaultAdData();
    // Separates the two groups, which share one interstitial record in the default documents.
    data.AdConfigs.front().unnyIdPayersInterstitial = "payers";
    data.Interstitials = {{.unnyId = "interstitial",
                           .IsEnabled = true,
                           .EachLevelMode = true,
                           .EachLevelModeMinLevel = 1,
                           .InterstitialIntervalEnabled = true,
                           .MinimumLevel = 1,
                           .IntervalInLevels = 1},
                          {.unnyId = "payers"}};
    AdSystem& ads = LoadAdSystem(data);
    auto& backEnd = Get<FakeAdBackEnd>();
    GameManager& game = Get<GameManager>();
    Save().SetCurrentLevel(4);

    // Leaving play allows one in each-level mode.
    game.ChangeState(GameState::Gameplay);
    game.ChangeState(GameState::GameOver);
    ads.TryShowInterstitial();
    EXPECT_EQ(backEnd.Shows, 1);

    // After a win the level alternation would allow one, but this game has had its interstitial.
    game.ChangeState(GameState::Victory);
    game.ChangeState(GameState::GameOver);
    // The back end is still ready and the record still enabled, so the refusal comes from the
    // interstitial already shown in this game.
    EXPECT_FALSE(ads.IsAdInterstitialReadyToShow(5));
    ads.TryShowInterstitial();
    // The count stays at 1, which shows that TryShowInterstitial applies the readiness rules
    // itself and can be called without asking first.
    EXPECT_EQ(backEnd.Shows, 1);

    // Payers read their own record, here switched off.
    Save().SetIsPayUser();
    game.ChangeState(GameState::Gameplay);
    // Play is entered and left once more after the player became a payer, so this refusal belongs
    // to a new game. No documents are reloaded: the payers' record is picked when readiness is
    // asked.
    game.ChangeState(GameState::GameOver);
    EXPECT_FALSE(ads.IsAdInterstitialReadyToShow(5));
}

// Guards the documents that ship with the game. A renamed or missing record would leave a
// reference null, and the placement that depends on it would have no rules to read.
TEST_F(AdSystemTest, TheShippedConfigIsTheDefaultAndResolvesEveryReference) {
    const AdSettings* settings = Get<AdSystem>().Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Configs().Description, "default");
    EXPECT_NE(settings->DoubleReward(), nullptr);
    EXPECT_NE(settings->LifeReward(), nullptr);
    EXPECT_NE(settings->ChestReward(), nullptr);
    for (const AdBoosterReward* booster : {&settings->AdBoosterReward(), &settings->AdBoosterRewardForPayers()}) {
        ASSERT_NE(booster->BoosterReward(), nullptr);
        // In the booster cases above, a limit of 2 admits Hard 1 and refuses Hard 2. By the same
        // comparison a limit of 0 would shut out even levels of Hard 0.
        EXPECT_GE(booster->AdBoosterRewardHardLevelAccess(), 1);
    }
    // A fail count or a daily cap of 0 would never offer extra time.
    for (const AdExtraTimeReward* time : {&settings->AdExtraTimeReward(), &settings->AdExtraTimeRewardForPayers()}) {
        ASSERT_NE(time->ExtraTimeReward(), nullptr);
        EXPECT_GT(time->AdExtraTimeFailCount(), 0);
        EXPECT_GT(time->AdExtraTimeCountInDay(), 0);
    }
    EXPECT_NE(settings->AdInterstitial().Interstitial(), nullptr);
    EXPECT_NE(settings->AdInterstitialForPayers().Interstitial(), nullptr);
}

TEST_F(AdSystemTest, TheChestAdTimingComesFromTheChosenConfig) {
    const ChestManager& chests = Get<ChestManager>();
    const AdSettings* settings = Get<AdSystem>().Settings();
    ASSERT_NE(settings, nullptr);

    EXPECT_EQ(chests.GetAdChestMinimumLevel(), settings->AdChestMinimumLevel());
    // The config holds minutes and the chest manager answers in seconds, so an interval of 5 would
    // be read as 300.
    EXPECT_EQ(chests.GetAdChestIntervalInSeconds(), settings->AdChestIntervalInMinutes() * 60);
    // The comparison above would also hold for an interval of 0 on both sides, so a positive value
    // is checked separately.
    EXPECT_GT(chests.GetAdChestIntervalInSeconds(), 0);
}

/// The real project on a server clock that the test moves.
class AdCounterWindowTest : public Testing::LivesTest {
protected:
    static constexpr double Hour = 3600;

    // Set before Start, which the tests call themselves, so the project comes up with ads that end
    // at once.
    AdCounterWindowTest() { AdsEndAtOnce = true; }

    /// The game is closed and started again, with these counters saved.
    void RestartWith(const AdsCounterData& counters) {
        // The order matters: the counters go into the storage, the storage is saved, and the
        // restart then reads that save. A restart before the save would lose them.
        Storage().SetAdsCounterData(counters);
        Get<ISaveManager>().Save(true);
        RestartAfter(0);
    }
};

TEST_F(AdCounterWindowTest, TheCountersStartAgainAtTheFirstTrustedTimeOfARunADayLaterOrWhenTheClockWentBack) {
    Start();
    // A new player's window opens at once.
    EXPECT_NEAR(Storage().GetAdsCounterData().LastSessionStart, Now(), 1);

    struct Case {
        double StartedHoursAgo;
        bool Resets;
    };
    // The window lasts 24 hours: at 23.9 it is still open, at 24.1 it is over. The value -1 puts
    // the start an hour in the future, as if the clock had been set back, and that also resets.
    for (const auto& [hoursAgo, resets] : {Case{23.9, false}, Case{24.1, true}, Case{-1, true}}) {
        const double start = Now() - hoursAgo * Hour;
        RestartWith({.LastSessionStart = start, .AdBoosterCount = 2});
        const AdsCounterData counters = Storage().GetAdsCounterData();
        EXPECT_EQ(counters.AdBoosterCount, resets ? 0 : 2) << hoursAgo;
        // Without a reset the saved start is kept as it was, so restarting the game does not
        // lengthen the window. With a reset the new window starts now.
        EXPECT_NEAR(counters.LastSessionStart, resets ? Now() : start, 1) << hoursAgo;
    }
}

TEST_F(AdCounterWindowTest, ARunThatCrossesTheDayKeepsItsCounts) {
    Start();
    // Kept to measure the elapsed time and, at the end, to prove that the window's start was not
    // moved.
    const double start = Storage().GetAdsCounterData().LastSessionStart;
    Get<AdSystem>().ShowAdBoosterReward({});  // the dummy back end answers a success
    Step();
    ASSERT_EQ(Storage().GetAdsCounterData().AdBoosterCount, 1);

    // The application comes back from the background a day later, and the clock is read again.
    Backend.Now += static_cast<std::int64_t>(25 * Hour * 1000);
    // The server clock counts milliseconds, so it has just moved by 25 × 3600 × 1000 = 90,000,000.
    // The game does not notice until it reads that clock again, which the pause followed by the
    // resume brings about.
    Bus().Fire(ApplicationPauseSignal{true});
    Bus().Fire(ApplicationPauseSignal{false});
    // The new time arrives some steps after the resume, so the test waits until the game's own
    // clock is past the 24 hours. Checking the counters earlier would prove nothing.
    ASSERT_TRUE(StepUntil([start] { return Now() > start + 24 * Hour; }, 30)) << (Now() - start) / Hour;

    // Counters are reset at the first trusted time of a run, not when a running game passes the
    // limit, so both the count and the start survive here.
    EXPECT_EQ(Storage().GetAdsCounterData().AdBoosterCount, 1);
    EXPECT_EQ(Storage().GetAdsCounterData().LastSessionStart, start);
}

}  // namespace
}  // namespace Game
