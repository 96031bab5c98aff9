/*
 * Lets the clock of a level run out inside the running game and checks what the loss costs in
 * coins and lives. The tests go on from the fail window either by buying time or by giving up,
 * which leads to the briefing and from there back into the level or home. The last test plays no
 * level: it spends lives, saves, and checks what a restart at a later time brings back.
 */
#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_manager.h"
#include "level/timer/time_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/fail/fail_window.h"

namespace Game {
namespace {

using namespace testing;

/// A level lost to the clock, with the time bought once, and what of it outlasts the game being closed.
class FailLoopTest : public Testing::LoopTest {
protected:
    // In seconds, as RestartAfter takes them: 1200 for one life.
    static constexpr double LifeInterval = 20 * 60;

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static EnergyManager& Lives() { return Get<EnergyManager>(); }
    static FailWindow& Fail() { return Get<GameWindowManager>().GetWindow<FailWindow>(); }

    /// Plays on without a tap until the level's clock has run out.
    void WaitForTheTimeOut() {
        // A fatal check needs a function that returns void, and it ends only this helper; the
        // calling test runs on.
        ASSERT_TRUE(StepUntil([] { return Fail().IsShowing(); }, 300)) << "The time did not run out";
        StepSeconds(1);
        EXPECT_TRUE(IsPaused());
    }
};

TEST_F(FailLoopTest, TimeRunsOutIsBoughtOnceRunsOutAgainAndTheLevelIsTriedAgainWithALifeLess) {
    Start();
    Get<CoinManager>().SetCoins(1000);
    PlayFromHome();
    WaitForTheTimeOut();

    // More time for coins, once.
    DoubleClickOn(Part(Fail(), "Window/Buttons/Buy"));
    StepSeconds(3);
    // The price is measured, not written down, so the test holds when it changes: with 900 coins
    // left, paid would be 100.
    const int paid = 1000 - Get<CoinManager>().GetCount();
    EXPECT_GT(paid, 0);
    EXPECT_FALSE(Fail().IsShowing());
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_GT(Get<TimeManager>().GetRestTime(), 0);

    // The bought time has to run out as well before the window comes back, this time to be closed
    // without buying.
    WaitForTheTimeOut();
    ClickOn(Fail(), "Window/Close");
    ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 5));
    StepSeconds(1);
    const Testing::Screenshot shot("briefing_after_a_loss");
    // No chest shows over a level, so the goals and boosters stand in the middle.
    SceneObject& goals = Part(Get<BriefingWindow>(), "Window/Main/GoalsWell");
    // Centres are compared with a tolerance of 1, which leaves room for rounding in the layout.
    EXPECT_NEAR(RectTransform::Of(goals).GetScreenRect().Center().X, Screen::Bounds().Center().X, 1);
    EXPECT_EQ(Lives().GetCurrentEnergy(), Lives().GetMaximumEnergy() - 1) << "One life for the lost level";
    EXPECT_EQ(Get<CoinManager>().GetCount(), 1000 - paid) << "Giving up cost no more";

    PlayFromBriefing();
    EXPECT_EQ(State(), GameState::Gameplay);
    // Still the first level, counted from 0: neither the loss nor the new try moves the player on.
    EXPECT_EQ(Storage().GetCurrentLevel(), 0);
}

// The back key is pressed twice, first on the fail window and then on the briefing. The life is
// counted after each press, since leaving the briefing must not take a second one.
TEST_F(FailLoopTest, TheBackKeyGivesUpOnTheFailWindowAndLeavesTheLostLevelFromTheBriefing) {
    Start();
    PlayFromHome();
    WaitForTheTimeOut();
    PressBack();
    ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 5));
    EXPECT_EQ(Lives().GetCurrentEnergy(), Lives().GetMaximumEnergy() - 1);
    StepSeconds(1);
    PressBack();
    ASSERT_TRUE(StepUntil([] { return State() == GameState::Menu; }, 20)) << "The briefing did not lead home";
    WaitForTheCover();
    StepSeconds(1);
    EXPECT_FALSE(IsAnyWindowShowing());
    EXPECT_EQ(Lives().GetCurrentEnergy(), Lives().GetMaximumEnergy() - 1) << "Only one life for the lost level";
}

TEST_F(FailLoopTest, LivesComeBackByTheClockAlsoWhileTheGameIsClosedAndTheProgressOutlastsARestart) {
    Start();
    const int full = Lives().GetMaximumEnergy();
    // Two lives are spent so that the restart has to give back more than one.
    Lives().SpendEnergy();
    Lives().SpendEnergy();
    Get<CoinManager>().SetCoins(777);
    Get<BoosterManager>().SetBoosterCount(BoosterType::QuickResources, 5);
    Storage().SetCurrentLevel(1);
    Storage().SetWinStarChestItemsCount(2);
    // The restart reads the stored save, so all the values set above must be written first.
    Get<ISaveManager>().Save();
    ASSERT_EQ(Lives().GetCurrentEnergy(), full - 2);

    // Two lives come back while the game is closed.
    RestartAfter(2 * LifeInterval + 5);
    StepSeconds(2);

    EXPECT_EQ(Lives().GetCurrentEnergy(), full);
    EXPECT_EQ(Get<CoinManager>().GetCount(), 777);
    EXPECT_EQ(Get<BoosterManager>().GetBoosterCount(BoosterType::QuickResources), 5);
    EXPECT_EQ(Storage().GetCurrentLevel(), 1);
    EXPECT_EQ(Storage().GetWinStarChestItemsCount(), 2);
    // The saved chest count of 2 must also reach the medal on the play button.
    EXPECT_EQ(TextOf(Home("Play/Medal/Default/Number")), "2");
}

}  // namespace
}  // namespace Game
