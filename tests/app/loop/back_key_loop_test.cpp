#include <gmock/gmock.h>

#include "level/states/game_manager.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/pause/exit_window.h"
#include "ui/level/pause/pause_window.h"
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
        StepSeconds(1);
        EXPECT_TRUE(!IsPaused() || IsAnyWindowShowing()) << "Paused with no window after " << step;
    }

    /// One step of a player's sequence on the level, by its name.
    void Do(const std::string& step) {
        SceneObject& pause = *Get<UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Button");
        if (step == "back") {
            PressBack();
        } else if (step == "pause") {
            ClickOn(pause);
            EXPECT_TRUE(LevelWindows().IsShowingWindow<PauseWindow>());
        } else if (step == "pause twice") {
            DoubleClickOn(pause);
            EXPECT_TRUE(LevelWindows().IsShowingWindow<PauseWindow>());
        } else if (step == "play" && LevelWindows().IsShowingWindow<PauseWindow>()) {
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

TEST_F(BackKeyLoopTest, NoOrderOfTapsAndBackKeysLeavesTheLevelPausedWithNoWindow) {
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
    for (const std::vector<std::string>& order : orders) {
        std::string done;
        for (const std::string& step : order) {
            Do(step);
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

}  // namespace
}  // namespace Game
