/*
 * Checks how lives are spent, restored and saved: a record in storage is loaded by the manager,
 * time is added by stepping or restarting, and the counts are read back from both. Lives return
 * one per interval, which is twenty minutes in these numbers. Many tests write a record of their
 * own and fire the reload signal, since that puts the manager into an exact state without playing.
 * Game state changes are fired as signals too, and they decide whether a level costs a life. The
 * last tests cover a clock that is not trusted and the display in the menu.
 */
#include "meta/lives/energy_manager.h"

#include "devtools/cheats/cheat_system.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_state_signals.h"
#include "meta/access/game_access_manager.h"
#include "meta/lives/energy_component.h"
#include "meta/lives/energy_signals.h"
#include "save/save_signals.h"
#include "tests/meta/lives/lives_test.h"

namespace Game {
namespace {

using namespace testing;

class EnergyManagerTest : public Testing::LivesTest {
protected:
    /// Loads this record as if another save had replaced the local one.
    static void LoadRecord(const Energy::GameSettings& record) {
        // The record has to be in storage before the signal fires, because the manager reads it in
        // answer to that signal.
        Storage().SetEnergyManagerSettings(record);
        Bus().Fire(SaveReloadSignal{});
    }

    // The signal takes the new state first, so the arguments are swapped here and the tests can
    // read from left to right.
    static void Leave(GameState from, GameState to) { Bus().Fire(GameStateChangedSignal{to, from}); }
};

TEST_F(EnergyManagerTest, ANewPlayerHasFullLivesSavedFromTheStart) {
    Start();
    EXPECT_EQ(Lives().GetCurrentEnergy(), 5);
    EXPECT_EQ(Lives().GetMaximumEnergy(), 5);
    EXPECT_TRUE(Lives().IsFull());
    // With full lives there is nothing to wait for, and that is told by -1 and not by 0.
    EXPECT_EQ(Lives().TimeToRestore(), -1);
    const std::optional<Energy::GameSettings> saved = Storage().GetEnergyManagerSettings();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrentCount, 5);
    // The first load counted over a century of intervals from 1900: the restore base is now within one interval.
    EXPECT_THAT(Now() - saved->LastLifeRestoreTime, AllOf(Ge(0), Lt(Interval)));
}

TEST_F(EnergyManagerTest, ALoadRestoresTheWholeIntervalsThatPassed) {
    Start();
    // Recording starts before the load and the result is held by reference, so the signals fired
    // by the load appear in it.
    const auto& changes = Record<EnergyCountChangedSignal>();
    // 50 minutes hold two whole intervals of 20 and a rest of 10: the count goes from 2 to 4, and
    // the next life is 10 minutes away.
    const double base = Now() - 50 * 60;
    LoadRecord({.CurrentCount = 2, .CurrentMaxCount = 5, .LastRestoreTime = base, .LastLifeRestoreTime = base});

    EXPECT_EQ(Lives().GetCurrentEnergy(), 4);
    EXPECT_NEAR(Lives().TimeToRestore(), 10 * 60, 1);
    // The base moves by the 40 minutes that were paid out and not to now, or each load would lose
    // the 10 minutes already waited.
    EXPECT_NEAR(Storage().GetEnergyManagerSettings()->LastLifeRestoreTime, base + 40 * 60, 0.01);
    ASSERT_THAT(changes, Not(IsEmpty()));
    EXPECT_EQ(changes.back().Count, 4);

    // A restore base in the future of the clock is pulled back to now, and gives nothing.
    LoadRecord({.CurrentCount = 1, .CurrentMaxCount = 5, .LastLifeRestoreTime = Now() + 5000});
    EXPECT_EQ(Lives().GetCurrentEnergy(), 1);
    EXPECT_NEAR(Lives().TimeToRestore(), Interval, 1);
}

TEST_F(EnergyManagerTest, LivesComeBackByTheClockWhileTheGameRunsAndWhileItIsClosed) {
    Start();
    for (int i = 0; i < 5; ++i) {
        Lives().SpendEnergy();
    }
    // Starts the interval at this very moment, so the steps below measure exactly one.
    LoadRecord({.CurrentCount = 0, .CurrentMaxCount = 5, .LastLifeRestoreTime = Now()});
    EXPECT_FALSE(Lives().HasEnergy());

    StepSeconds(Interval + 1);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 1);
    EXPECT_TRUE(Lives().HasEnergy());

    // Two intervals and a minute to spare add two lives to the one already there. The day that
    // follows would give 72 and stops at the maximum.
    RestartAfter(2 * Interval + 60);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 3);

    RestartAfter(24 * 3600);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 5);
    EXPECT_TRUE(Lives().IsFull());
}

TEST_F(EnergyManagerTest, OnlyALevelLeftWithoutAWinCostsLives) {
    Start();
    struct Case {
        GameState From, To;
        int Spent;
    };
    // A loss is charged when Gameplay turns into GameOver, so going on from GameOver to the menu
    // costs nothing more. Leaving from BoosterApplying counts as leaving a level, while entering
    // one from PreGameplay is free.
    const Case cases[] = {
        {GameState::Gameplay, GameState::GameOver, 1},     {GameState::Gameplay, GameState::Victory, 0},
        {GameState::Victory, GameState::Menu, 0},          {GameState::GameOver, GameState::Menu, 0},
        {GameState::Gameplay, GameState::LevelLoading, 1}, {GameState::BoosterApplying, GameState::Menu, 1},
        {GameState::PreGameplay, GameState::Gameplay, 0},
    };
    for (const Case& each : cases) {
        // Refills the lives so that each case starts from 5 and the cost of an earlier one does
        // not carry over.
        Lives().RestoreEnergy(5);
        Leave(each.From, each.To);
        EXPECT_EQ(Lives().GetCurrentEnergy(), 5 - each.Spent) << EnumName(each.From) << " to " << EnumName(each.To);
        // The state is saved at each change, free or not; the next start uses it to tell that a
        // game was killed inside a level.
        EXPECT_EQ(Storage().GetLastGameState(), each.To);
    }
}

TEST_F(EnergyManagerTest, AGameKilledInALevelCostsItsLivesOnceAtTheNextStart) {
    Start();
    // Leaves Gameplay as the last saved state, as a kill in the middle of a level would.
    Leave(GameState::PreGameplay, GameState::Gameplay);
    RestartAfter(0);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 4);
    // No time passes in either restart, so no life can come back and hide a second charge.
    RestartAfter(0);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 4);
}

TEST_F(EnergyManagerTest, InfiniteWindowsStackFillTheLivesAndMakeLevelsFree) {
    Start();
    // One life is spent first, so that the 5 below shows the window filling the lives.
    Lives().SpendEnergy();
    Lives().AddInfinityEnergy(1);
    // The amount is in hours and adds to the window still running: 1 + 1 hours are 7200 seconds.
    Lives().AddInfinityEnergy(1);
    EXPECT_TRUE(Lives().IsInfinity());
    EXPECT_NEAR(Lives().GetLastInfinityTime(), 7200, 1);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 5);

    Leave(GameState::Gameplay, GameState::GameOver);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 5);

    // The window ends while the game is closed; the lives stay full.
    RestartAfter(3 * 3600);
    EXPECT_FALSE(Lives().IsInfinity());
    EXPECT_LE(Storage().GetEnergyManagerSettings()->LastInfinityTime, 0);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 5);
}

TEST_F(EnergyManagerTest, AWindowReadAgainFromTheSaveHasLostOnlyTheTimeThatPassed) {
    Start();
    // 0.1 hours are 360 seconds. After 120 of them 240 must remain, also once the record is read
    // again; taking the passed time off twice would leave 120.
    Lives().AddInfinityEnergy(0.1F);
    StepSeconds(120);
    // A reward during the window saves the record, and a save accepted from the cloud reads it again.
    Lives().IncreaseMaximumEnergy();
    Bus().Fire(SaveReloadSignal{});
    EXPECT_NEAR(Lives().GetLastInfinityTime(), 240, 2);
}

TEST_F(EnergyManagerTest, TheMaximumRisesWithRewardsAndStaysRaisedAfterARestart) {
    Start();
    Lives().RestoreEnergy(-3);
    Lives().IncreaseMaximumEnergy();
    EXPECT_EQ(Lives().GetCurrentEnergy(), 6);
    EXPECT_EQ(Lives().GetMaximumEnergy(), 6);
    // Ten more lives stop at the raised maximum of 6.
    Lives().RestoreEnergy(10);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 6);

    // Without a start version the load marks the record as already counted in lives, so a raised maximum is kept.
    Storage().Remove("analytics_start_version");
    RestartAfter(0);
    EXPECT_EQ(Lives().GetMaximumEnergy(), 6);
    EXPECT_EQ(Lives().GetCurrentEnergy(), 6);
    EXPECT_TRUE(Storage().HasMigratedFromEnergyToLife());
}

TEST_F(EnergyManagerTest, OlderSavesAreMigratedToLivesOnce) {
    Start();
    struct Case {
        std::string StartVersion;
        int Count, Max;
        int ExpectedCount, ExpectedMax;
    };
    const Case cases[] = {
        {"1.0.7", 7, 8, 5, 5},     // from 1.0, the maximum goes back to the balance's
        {"1.2.0", 26, 100, 3, 5},  // energy counted in tens: 26 is 2 lives and a remainder above 5
        {"1.2.0", 15, 100, 1, 5},
        {"", 26, 100, 26, 100},  // without a start version nothing is migrated
    };
    for (const Case& each : cases) {
        // Both marks are removed for each case, otherwise the migration done by the first would
        // keep the later ones from running.
        Storage().Remove("custom:energy_migrated_from_1_0");
        Storage().Remove("custom:migrated_from_energy_to_life");
        Storage().SetAnalyticsStartVersion(each.StartVersion);
        // The restore base is now, so no interval has passed and the counts come from the
        // migration alone.
        LoadRecord({.CurrentCount = each.Count, .CurrentMaxCount = each.Max, .LastLifeRestoreTime = Now()});
        EXPECT_EQ(Lives().GetCurrentEnergy(), each.ExpectedCount) << each.StartVersion << " " << each.Count;
        EXPECT_EQ(Lives().GetMaximumEnergy(), each.ExpectedMax) << each.StartVersion << " " << each.Count;
        EXPECT_EQ(Storage().HasMigratedFromEnergyToLife(), !each.StartVersion.empty()) << each.StartVersion;
        // This mark belongs to start versions that begin with "1.0."; a start at 1.2.0 sets only
        // the one for counting in lives.
        EXPECT_EQ(Storage().HasEnergyMigratedFrom10(), each.StartVersion.starts_with("1.0.")) << each.StartVersion;
    }
}

TEST_F(EnergyManagerTest, TheDevelopersSwitchEmptiesThenRestoresOrGrantsAWindow) {
    Start();
    // Half of five lives is cut down to 2. The choices run one after another without a refill, so
    // each count comes from the choice itself.
    const std::pair<EnergyManager::CheatEnergyCount, int> cases[] = {
        {EnergyManager::CheatEnergyCount::None, 0},
        {EnergyManager::CheatEnergyCount::Half, 2},
        {EnergyManager::CheatEnergyCount::Full, 5},
    };
    for (const auto& [choice, count] : cases) {
        EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("lifes_switch", 0, choice));
        EXPECT_EQ(Lives().GetCurrentEnergy(), count) << EnumName(choice);
    }
    EXPECT_TRUE(Get<CheatSystem>().TryCheatAction("lifes_switch", 0, EnergyManager::CheatEnergyCount::Infinity3m));
    // While a window runs, TimeToRestore gives the rest of that window, here 180 seconds, and not
    // the wait for the next life.
    EXPECT_NEAR(Lives().TimeToRestore(), 180, 1);
}

// Built on the plain game fixture, so each test loads the project itself and can check that the
// clock is not trusted.
class UntrustedEnergyManagerTest : public Testing::GameTest {};

TEST_F(UntrustedEnergyManagerTest, AnUntrustedClockWritesCountsButNotTheWindowUnlessOneIsGranted) {
    LoadProject();
    auto& lives = Get<EnergyManager>();
    ISaveStorage& storage = Get<ISaveManager>().GetActiveStorage();
    ASSERT_FALSE(Get<NetworkTimeManager>().IsTrustedTime());
    lives.AddInfinityEnergy(1);
    // The grant stores the window's length together with this time. The two belong together, as
    // the rest of a window can be told only from both.
    const double grantedAt = storage.GetEnergyManagerSettings()->LastRestoreTime;
    EXPECT_NEAR(storage.GetEnergyManagerSettings()->LastInfinityTime, 3600, 1);

    // One second more than the window of an hour, so the life spent next is really taken.
    StepSeconds(3601);
    lives.SpendEnergy();
    const Energy::GameSettings saved = *storage.GetEnergyManagerSettings();
    EXPECT_EQ(saved.CurrentCount, 4);
    // Saving the new count leaves the window and its time as they were granted. Writing only one
    // of them anew would shorten or lengthen the window at the next load.
    EXPECT_NEAR(saved.LastInfinityTime, 3600, 1);
    EXPECT_EQ(saved.LastRestoreTime, grantedAt);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST_F(EnergyManagerTest, TheLivesDisplayShowsOnlyWhileLevelsCostLives) {
    Start();
    SettleInTheMenu();
    SceneObject& display = SceneObject::Create("Lives");
    display.AddComponent<EnergyComponent>();
    // Gives the new component a step to set its object's state before it is checked.
    Step();
    EXPECT_TRUE(display.IsActiveSelf());

    Lives().AddInfinityEnergy(0.01F);
    // No step lies between the grant and this check, so the display has to be hidden within the
    // call itself.
    EXPECT_FALSE(display.IsActiveSelf());
    // 0.01 hours are 36 seconds, so 40 are enough to see the window end and the display return.
    StepSeconds(40);
    EXPECT_TRUE(display.IsActiveSelf());

    Get<GameAccessManager>().ChangeGameAccess();
    EXPECT_FALSE(display.IsActiveSelf());
}

}  // namespace
}  // namespace Game
