/*
 * Runs the booster manager inside a loaded project and checks what it reads from the save, what it
 * writes back and which signals it fires. Most tests follow one path: write booster records to the
 * active storage, reload the manager through the fixture, then act and compare counts, time left
 * or recorded signals. The order matters, because a record saved after the reload is not what the
 * manager has loaded. The rework flag decides which boosters are active, so the reload takes it as
 * an argument.
 */
#include "meta/boosters/booster_manager.h"

#include <functional>

#include "ads/mediation/ad_signal.h"
#include "content/network/network_time_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_promo_handler.h"
#include "meta/boosters/booster_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/game_test.h"
#include "ui/level/loading/loading_pack_signal.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class BoosterManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadProject();
        // Fixed before a test reloads the manager, so that the designers' counts come from the
        // same group in each test.
        Storage().SetLevelGroup(GameLevelGroup::A);
    }

    /// The manager, reloaded from the save with the rework on or off.
    static BoosterManager& Manager(bool isRework) {
        BoosterManager& manager = Get<BoosterManager>();
        // The flag is captured by value because the manager keeps the callback after this function
        // returns. It is set before the load, so that the load already sees it.
        manager.SetIsBoostersReworkCallback([isRework] { return isRework; });
        manager.LoadLastState();
        return manager;
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    static void SaveBoosters(std::vector<BoosterPlayerSettings> boosters) {
        // Changes the storage only; the manager picks the records up at the next LoadLastState.
        Storage().SetBoostersSettings(std::optional(std::move(boosters)));
    }

    // The count is 0, so any use of such a booster can come only from its unlimited time. The
    // stamp is in the seconds of NetworkTimeManager, the clock the tests compare with.
    static BoosterPlayerSettings Unlimited(BoosterType type, float seconds, double stamp) {
        BoosterPlayerSettings settings(0, type);
        settings.InfinityTime = seconds;
        settings.LastInfinityTime = stamp;
        return settings;
    }

    static void StartLevel() {
        // Fired on the bus by hand, so the manager reacts to the start without a level being
        // loaded.
        Bus().Fire(GameStateChangedSignal{GameState::BoosterApplying, GameState::LevelLoading});
    }
};

// Does not go through Manager(), which would replace the rework callback; the flag seen here is
// the one the project itself supplies.
TEST_F(BoosterManagerTest, ANewPlayerOwnsTheReworkSetThroughTheExperiments) {
    EXPECT_TRUE(Get<BoosterManager>().IsBoostersRework());
    EXPECT_THAT(Get<BoosterManager>().CurrentActiveBoosters(), Contains(BoosterType::FireworksStrikeBooster));
    EXPECT_THAT(Get<BonusManager>().CurrentActiveBonuses(),
                ElementsAre(BonusType::Acceleration, BonusType::SuperWorker));
}

TEST_F(BoosterManagerTest, ANewPlayerGetsTheGroupsCountsAndTheSaveKeepsThem) {
    // With the key gone the load takes the path of a player without saved boosters.
    Storage().Remove("boosters");
    const BoosterManager& manager = Manager(true);

    EXPECT_THAT(manager.CurrentActiveBoosters(), ElementsAre(BoosterType::QuickResources, BoosterType::ProductionVan,
                                                             BoosterType::FireworksStrikeBooster));
    EXPECT_EQ(manager.GetCountBoosters(), 6);
    const auto saved = Storage().GetBoostersSettings();
    ASSERT_TRUE(saved);
    // The save holds more than the active set: five records against the three active boosters
    // above.
    EXPECT_EQ(saved->size(), 5);
    for (const auto& booster : manager.GetBonuses()) {
        EXPECT_LE(booster->BalanceSettings().UnlockLevel, 12) << EnumName(booster->Type());
        EXPECT_TRUE(booster->BalanceSettings().IsValid()) << EnumName(booster->Type());
    }
}

// The pack's count is added to the van's, 2 + 1 = 3. Without a van in the save the pack's 2 become
// the van's whole count.
TEST_F(BoosterManagerTest, TheRetiredStartPackJoinsTheVan) {
    SaveBoosters(
        {BoosterPlayerSettings(2, BoosterType::StartPack), BoosterPlayerSettings(1, BoosterType::ProductionVan)});
    EXPECT_EQ(Manager(false).GetBoosterCount(BoosterType::ProductionVan), 3);

    SaveBoosters(
        {BoosterPlayerSettings(2, BoosterType::StartPack), BoosterPlayerSettings(-4, BoosterType::Acceleration)});
    const BoosterManager& manager = Manager(false);
    EXPECT_EQ(manager.GetBoosterCount(BoosterType::ProductionVan), 2);
    // A negative saved count of -4 is loaded as 0.
    EXPECT_EQ(manager.GetBoosterCount(BoosterType::Acceleration), 0);
    EXPECT_EQ(Storage().GetBoostersSettings()->size(), 3);
}

// A value of the wrong kind does not stop the load: the error names the key, and the total is the
// same 6 that a new player gets.
TEST_F(BoosterManagerTest, AnUnreadableSaveStartsFromTheDesignersCounts) {
    Storage().Set("boosters", std::string("not an array"));
    EXPECT_EQ(Manager(false).GetCountBoosters(), 6);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The saved value of [boosters] is damaged")));
}

TEST_F(BoosterManagerTest, ChangesGoToTheCounterpartAndAnnounceThemselves) {
    SaveBoosters({});
    BoosterManager& manager = Manager(true);
    // Recording begins after the reload, and the references stay live, so later checks see the
    // signals as they arrive.
    const auto& acquired = Record<BoosterAcquireSignal>();
    const auto& spent = Record<BoosterSpentSignal>();
    const auto& changed = Record<BoosterCountChangedSignal>();

    // With the rework on, Acceleration is redirected to QuickResources. An empty saved list still
    // leaves that booster with 2, so the sum is 2 + 2 = 4, and the signal names the counterpart
    // rather than the requested type.
    manager.IncreaseBoosterCount(BoosterType::Acceleration, 2);
    EXPECT_EQ(manager.GetBoosterCount(BoosterType::QuickResources), 4);
    EXPECT_EQ(manager.GetBoosterCount(BoosterType::Acceleration), 0);
    ASSERT_THAT(acquired, SizeIs(1));
    EXPECT_EQ(acquired[0].BoosterType, BoosterType::QuickResources);

    manager.SetBoosterCount(BoosterType::ProductionVan, -5);
    EXPECT_EQ(manager.GetBoosterCount(BoosterType::ProductionVan), 0);
    // The van is already at 0 here. The increase, the set and this decrease together give two
    // count changes and one spend.
    manager.DecreaseBoosterCount(BoosterType::ProductionVan, 1);
    EXPECT_EQ(changed.size(), 2);
    ASSERT_THAT(spent, SizeIs(1));
    EXPECT_EQ(spent[0].BoosterType, BoosterType::ProductionVan);

    // A booster that cannot be increased leaves an error and no further count signal, so the
    // number of changes stays at 2.
    manager.IncreaseBoosterCount(BoosterType::UpgradeBuildings, 1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Attempt to increase booster UpgradeBuildings = 1")));
    EXPECT_EQ(changed.size(), 2);
}

// Time away is subtracted on load: 3600 - 1000 = 2600 seconds remain. A stamp 5000 seconds ahead
// of the clock takes nothing off and adds nothing, and 4000 seconds away use up all 3600. The
// tolerance of 5 covers the seconds the test itself takes.
TEST_F(BoosterManagerTest, UnlimitedTimeIsCaughtUpByTheTrustedClock) {
    const double now = Get<NetworkTimeManager>().GetTotalSeconds();
    SaveBoosters({Unlimited(BoosterType::Acceleration, 3600, now - 1000),
                  Unlimited(BoosterType::ProductionVan, 3600, now + 5000),
                  Unlimited(BoosterType::SuperWorker, 3600, now - 4000)});
    const BoosterManager& manager = Manager(false);

    EXPECT_NEAR(manager.GetBooster(BoosterType::Acceleration)->Settings().InfinityTime, 2600, 5);
    EXPECT_NEAR(manager.GetBooster(BoosterType::ProductionVan)->Settings().InfinityTime, 3600, 5);
    EXPECT_FALSE(manager.GetBooster(BoosterType::SuperWorker)->IsInfinity());
}

TEST_F(BoosterManagerTest, ALevelStartUsesTheChosenAndUnlimitedBoostersButNotTheWonOnes) {
    SaveBoosters({BoosterPlayerSettings(1, BoosterType::Acceleration),
                  BoosterPlayerSettings(2, BoosterType::SuperWorker),
                  Unlimited(BoosterType::ProductionVan, 600, Get<NetworkTimeManager>().GetTotalSeconds())});
    // The stored level is 10 while the promo pair below is for 11: a start looks for promo
    // boosters one level above the stored number.
    Storage().SetCurrentLevel(10);
    BoosterManager& manager = Manager(false);
    manager.GetBooster(BoosterType::Acceleration)->SetSelected(true);
    manager.GetBooster(BoosterType::SuperWorker)->SetSelected(true);
    Get<BoosterPromoHandler>().SetPromoBooster(BoosterType::SuperWorker, 11);
    const auto& applied = Record<BoosterAppliedSignal>();
    const auto& promos = Record<BoosterPromoAppliedSignal>();

    StartLevel();

    // Acceleration is applied because it is selected, and the van because its time is running,
    // though it was never selected. SuperWorker is selected too, but its promo pair takes over, so
    // it is announced by the promo signal alone.
    EXPECT_THAT(applied, ElementsAre(Field(&BoosterAppliedSignal::BoosterType, BoosterType::Acceleration),
                                     Field(&BoosterAppliedSignal::BoosterType, BoosterType::ProductionVan)));
    EXPECT_THAT(promos, ElementsAre(Field(&BoosterPromoAppliedSignal::BoosterType, BoosterType::SuperWorker)));
    EXPECT_EQ(manager.GetBoosterCount(BoosterType::Acceleration), 0);
    // The promo pays for this use, so both owned pieces remain; the van's count stays at 0 because
    // unlimited time costs no pieces.
    EXPECT_EQ(manager.GetBoosterCount(BoosterType::SuperWorker), 2);
    EXPECT_EQ(manager.GetBoosterCount(BoosterType::ProductionVan), 0);
}

TEST_F(BoosterManagerTest, OnAStrikeFiveLevelAnUnlimitedBoosterCostsOneAndOnlyWhenChosen) {
    SaveBoosters({Unlimited(BoosterType::Acceleration, 600, Get<NetworkTimeManager>().GetTotalSeconds())});
    Storage().SetTypeLevel(ELevelType::Strike5);
    Storage().SetCurrentLevel(10);
    BoosterManager& manager = Manager(false);
    // Gives one piece beside the unlimited time, so the test can see whether a use is paid for.
    manager.IncreaseBoosterCount(BoosterType::Acceleration, 1);
    const auto& applied = Record<BoosterAppliedSignal>();

    // On an ordinary level the running time alone would apply the booster; here nothing happens
    // until it is selected.
    StartLevel();
    EXPECT_THAT(applied, IsEmpty());

    manager.GetBooster(BoosterType::Acceleration)->SetSelected(true);
    StartLevel();
    EXPECT_THAT(applied, SizeIs(1));
    // The single piece is spent, 1 - 1 = 0, although the unlimited time is still running.
    EXPECT_EQ(manager.GetBoosterCount(BoosterType::Acceleration), 0);
}

TEST_F(BoosterManagerTest, IconsFallBackToTheFirstAndAMissingOneIsLogged) {
    const BoosterManager& manager = Manager(true);
    EXPECT_TRUE(manager.GetMarketIcon(BoosterType::QuickResources));
    EXPECT_FALSE(manager.GetBriefingIcon(BoosterType::Acceleration));
    // Matching the whole list also proves that the successful market icon lookup logged nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't find briefing icon for booster Acceleration, "
                                                    "isBoostersRework: True")));
}

TEST_F(BoosterManagerTest, UnlimitedTimeStandsStillWhileAnAdOrThePackLoadingWindowShows) {
    BoosterManager& manager = Manager(false);
    manager.SetBoosterInfinityTime(BoosterType::Acceleration, 600);
    // Looks the booster up again at each call, so the value is the current one and not a copy from
    // the start.
    const auto left = [&manager] { return manager.GetBooster(BoosterType::Acceleration)->Settings().InfinityTime; };
    const float before = left();
    const struct {
        std::function<void()> Start;
        std::function<void()> End;
    } pauses[] = {
        {[] { Bus().Fire(AdSignal{.AdState = EAdState::Start}); },
         [] { Bus().Fire(AdSignal{.AdState = EAdState::End}); }},
        {[] { Bus().Fire(LoadingPackSignal{LevelPackState::Start}); },
         [] { Bus().Fire(LoadingPackSignal{LevelPackState::End}); }},
    };
    // Nothing is stepped between the two pauses, so the same starting value holds for both. Each
    // pause has to end before the next, or the final check could not tell which one still held the
    // clock.
    for (const auto& pause : pauses) {
        pause.Start();
        StepSeconds(2);
        EXPECT_FLOAT_EQ(left(), before);
        pause.End();
    }
    // Shows that the clock runs again after the pauses: two seconds must take off more than one,
    // which leaves room for the step size.
    StepSeconds(2);
    EXPECT_LT(left(), before - 1);
}

}  // namespace
}  // namespace Game
