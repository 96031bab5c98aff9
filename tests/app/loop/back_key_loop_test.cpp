/*
 * Plays the game through taps and back presses and checks that the player can still go on after
 * them: on the home screen, in the challenge chest, from the briefing into the level, while
 * paused, and on the win window. The fixture turns step names into input with Do and looks at the
 * result with ExpectAWayOn, so a sequence on the level can be written as a list of words. Each
 * test starts its own game, but the steps inside it share that game's state, so a window left open
 * by one part would spoil the next. Simulated time moves only when a test steps it, which is why
 * waits stand between input and check.
 */
#include <gmock/gmock.h>

#include "content/scenes/scene_manager.h"
#include "engine/data/enum.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/offer/bonus_booster_window.h"
#include "ui/level/pause/exit_window.h"
#include "ui/level/pause/pause_window.h"
#include "ui/level/win/win_window.h"
#include "ui/menu/chest/chest_window.h"
#include "ui/menu/lives/life_storage_window.h"

namespace Game {
namespace {

using namespace testing;

/// The back key and restless taps, screen by screen.
class BackKeyLoopTest : public Testing::LoopTest {
protected:
    static GameWindowManager& LevelWindows() { return Get<GameWindowManager>(); }

    /// The game is never left paused with nothing to tap.
    void ExpectAWayOn(const std::string& step) {
        // The check is made a second after the step, so a short gap between one window closing and
        // the next opening does not fail it. Callers also rely on this second to pace their taps.
        StepSeconds(1);
        // Only a pause without a window fails. Running with no window and being paused behind one
        // both pass.
        EXPECT_TRUE(!IsPaused() || IsAnyWindowShowing()) << "Paused with no window after " << step;
    }

    /// One step of a player's sequence on the level, by its name.
    void Do(const std::string& step) {
        // Looked up on every step, even for "back", so Do can be called only while the level's
        // canvas exists.
        SceneObject& pause = *Get<UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Button");
        if (step == "back") {
            PressBack();
        } else if (step == "pause") {
            ClickOn(pause);
            EXPECT_TRUE(LevelWindows().IsShowingWindow<PauseWindow>());
        } else if (step == "pause twice") {
            DoubleClickOn(pause);
            // The second tap of the pair must not undo the first: the pause window has to be open
            // afterwards.
            EXPECT_TRUE(LevelWindows().IsShowingWindow<PauseWindow>());
        } else if (step == "play" && LevelWindows().IsShowingWindow<PauseWindow>()) {
            // The steps that need a window do nothing when it is not showing, as would a misspelt
            // name. An order therefore goes on from whatever the earlier steps left on the screen.
            ClickOn(LevelWindows().GetWindow<PauseWindow>(), "Middle/Play");
        } else if (step == "play twice" && LevelWindows().IsShowingWindow<PauseWindow>()) {
            DoubleClickOn(Part(LevelWindows().GetWindow<PauseWindow>(), "Middle/Play"));
        } else if (step == "exit" && LevelWindows().IsShowingWindow<PauseWindow>()) {
            ClickOn(LevelWindows().GetWindow<PauseWindow>(), "Bottom/Exit");
        } else if (step == "stay" && LevelWindows().IsShowingWindow<ExitWindow>()) {
            ClickOn(LevelWindows().GetWindow<ExitWindow>(), "Window/Buttons/No");
        }
    }
};

TEST_F(BackKeyLoopTest, OnTheHomeScreenItAsksToQuitAndClosesTheSpareLivesAndTheBriefing) {
    Start();
    PressBack();
    auto& dialog = Get<WindowManager>().GetWindow<GenericDialogWindow>();
    EXPECT_TRUE(dialog.IsShowing()) << "No quit dialog";
    StepSeconds(1);
    PressBack();
    StepSeconds(1);
    // Each of the three rounds must end with no window, since the next one taps a button of the
    // home screen.
    EXPECT_FALSE(IsAnyWindowShowing());

    ClickOn(Home("Lives"));
    EXPECT_TRUE(Get<MenuWindowManager>().IsShowingWindow<LifeStorageWindow>());
    StepSeconds(1);
    PressBack();
    StepSeconds(1);
    EXPECT_FALSE(IsAnyWindowShowing());

    ClickOn(Home("Play/Button"));
    ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 5));
    StepSeconds(1);
    PressBack();
    StepSeconds(1);
    EXPECT_FALSE(IsAnyWindowShowing());
    EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);
}

TEST_F(BackKeyLoopTest, TheChallengeChestKeepsTheBackKeyOutUntilItsRewardsAreLoaded) {
    Start();
    ISaveStorage& storage = Get<ISaveManager>().GetActiveStorage();
    const int gift = Get<GameManager>().GetChallengeSettings().PointForGift;
    storage.SetCurrentLevel(Get<GameManager>().GetGameSettings().MaxLevel);
    // The points are set to exactly the gift's price, so that any deduction shows in the last
    // check as a smaller number.
    storage.SetCurrentChallengePoint(gift);
    // Sent after the level and the points are saved, so that what reacts to it finds the new
    // values.
    Bus().Fire(LevelSettingsUpdatedSignal{});
    Step();
    ClickOn(Home("Play/Button"));
    auto& chest = Get<WindowManager>().GetWindow<ChestWindow>();
    ASSERT_TRUE(chest.IsShowing()) << "The gift's chest did not open";
    StepSeconds(1);
    PressBack();
    StepSeconds(1);
    EXPECT_TRUE(chest.IsShowing()) << "The back key closed a chest before its claim";
    // Bounded at twenty double taps, one a second, so a chest that never closes fails the check
    // below instead of hanging the run.
    for (int taps = 0; taps < 20 && chest.IsShowing(); ++taps) {
        DoubleClickOn(Part(chest, "Window/Continue"));
        StepSeconds(1);
    }
    EXPECT_FALSE(chest.IsShowing());
    StepSeconds(1);
    EXPECT_FALSE(IsAnyWindowShowing());
    EXPECT_LT(storage.GetCurrentChallengePoint(), gift) << "The gift was not claimed";
}

TEST_F(BackKeyLoopTest, TheOfferReturnsToTheBriefingAndTheDialogueLeadsIntoTheLevel) {
    Start();
    // With none in stock, a tap on the slot leads to the offer that this test needs.
    Get<BoosterManager>().SetBoosterCount(BoosterType::QuickResources, 0);
    ClickOn(Home("Play/Button"));
    auto& windows = Get<WindowManager>();
    ASSERT_TRUE(StepUntil([&] { return windows.IsShowingWindow<BriefingWindow>(); }, 5));
    BriefingWindow& briefing = windows.GetWindow<BriefingWindow>();
    ASSERT_TRUE(StepUntil([&] { return !Part(briefing, "Window/Main/Spinner").IsActiveSelf(); }, 10));
    Step(30);
    // If no slot holds this booster, nothing is tapped and the assertion after the loop fails.
    for (BriefingBoosterSlot* slot : briefing.BoosterSlots()) {
        if (slot->Type() == BoosterType::QuickResources) {
            ClickOn(slot->Object());
        }
    }
    ASSERT_TRUE(windows.IsShowingWindow<BonusBoosterWindow>()) << "An empty slot offers the booster";
    StepSeconds(1);
    PressBack();
    EXPECT_TRUE(StepUntil([&] { return windows.IsShowingWindow<BriefingWindow>(); }, 3))
        << "No briefing after the offer";
    StepSeconds(1);
    EXPECT_FALSE(windows.IsShowingWindow<BonusBoosterWindow>());

    StepSeconds(1);
    ClickOn(briefing, "Window/Start");
    ASSERT_TRUE(StepUntil([&] { return windows.IsShowingWindow<DialogueWindow>(); }, 3));
    StepSeconds(1.1);
    PressBack();
    // Both conditions matter: the state alone could change while the scene is still not ready.
    EXPECT_TRUE(StepUntil([] { return State() == GameState::PreGameplay && Get<SceneManager>().IsReady(); }, 20))
        << "The dialogue closed by the back key did not lead on into the level";
    ExpectAWayOn("the back key on the dialogue");
}

TEST_F(BackKeyLoopTest, NoOrderOfTapsAndBackKeysLeavesTheLevelPausedWithNoWindow) {
    // "stay" and "back" are two ways out of the exit window. In "pause, exit, back, play" the last
    // step taps only if the back key has returned the player to the pause window.
    const std::vector<std::vector<std::string>> orders = {
        {"back", "back"},
        {"pause", "back"},
        {"pause twice", "play"},
        {"pause", "play twice"},
        {"back", "play", "back", "back"},
        {"pause", "exit", "back", "back"},
        {"pause", "exit", "stay", "play"},
        {"pause", "exit", "back", "play"},
        {"back", "exit", "stay", "back"},
    };
    Start();
    PlayFromHome();
    // The orders run one after another in the same level, so each has to end in unpaused play for
    // the next to start evenly.
    for (const std::vector<std::string>& order : orders) {
        std::string done;
        for (const std::string& step : order) {
            Do(step);
            // Holds the steps so far for the failure message: after two steps of the sixth order
            // it reads "pause, exit, ".
            done += step + ", ";
            ExpectAWayOn(done);
        }
        // Back to play before the next order.
        for (int tries = 0; tries < 4 && IsAnyWindowShowing(); ++tries) {
            PressBack();
            StepSeconds(1);
        }
        EXPECT_FALSE(IsAnyWindowShowing()) << done;
        EXPECT_FALSE(IsPaused()) << done;
        EXPECT_EQ(State(), GameState::Gameplay) << done;
    }
}

/// The back key at each step of the win window, from its opening to its last, then restless clicks on continue.
class BackKeyOnTheWinTest : public BackKeyLoopTest, public WithParamInterface<WinWindow::WindowAnimationStep> {
protected:
    static WinWindow& Win() { return Get<GameWindowManager>().GetWindow<WinWindow>(); }
};

TEST_P(BackKeyOnTheWinTest, LeadsHomeOneLevelOnAndPaysOnce) {
    Start();
    const int coins = Get<CoinManager>().GetCount();
    PlayFromHome();
    // Read while the level is loaded, for the reward sum at the end. A negative value counts as 0,
    // which gives the single reward.
    const int hard = std::max(Get<LevelSettingsManager>().GetLevelSettings().Hard, 0);
    WinTheFirstLevel();
    const WinWindow::WindowAnimationStep step = GetParam();
    ASSERT_TRUE(StepUntil([step] { return Win().IsShowing() && Win().GetAnimationStep() == step; }, 30));
    PressBack();
    // Each pass takes at least the second that ExpectAWayOn steps, and the loop ends as soon as
    // the menu is reached.
    for (int taps = 0; taps < 30 && Get<GameManager>().GetCurrentState() != GameState::Menu; ++taps) {
        ExpectAWayOn("the back key on the win");
        // The level's window manager may be gone once the game is leaving for the menu, so it is
        // asked for without demanding it.
        auto* levelWindows = GetContainer().TryResolve<GameWindowManager>();
        if (levelWindows != nullptr && levelWindows->IsShowingWindow<WinWindow>()) {
            DoubleClickOn(*Win().Object().Find("Window/Continue"));
        }
    }
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }, 10));
    WaitForTheCover();
    // The story goes on at home after the first level.
    ReadTheStory();
    StepSeconds(2);
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel(), 1);
    // A Hard of 0 pays the level's coins once and a Hard of 2 pays them three times. The exact sum
    // catches a reward paid twice by the double clicks as well as one lost to the back key.
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + Get<CoinManager>().GetCoinsPerLevel() * (hard + 1));
    // The briefing is the one window allowed to be open at home here.
    EXPECT_FALSE(IsAnyWindowShowing() && !Get<WindowManager>().IsShowingWindow<BriefingWindow>());
}

INSTANTIATE_TEST_SUITE_P(Steps, BackKeyOnTheWinTest,
                         Values(WinWindow::WindowAnimationStep::Show,
                                WinWindow::WindowAnimationStep::CollectLevelRewards,
                                WinWindow::WindowAnimationStep::CollectStars, WinWindow::WindowAnimationStep::Hide),
                         [](const TestParamInfo<WinWindow::WindowAnimationStep>& info) {
                             // The step's name becomes the end of the test's name, so a failure
                             // tells at which step the back key was pressed.
                             return std::string(EnumName(info.param));
                         });

}  // namespace
}  // namespace Game
