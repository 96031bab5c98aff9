/*
 * Fires the window signals on the level's SignalBus by hand and checks how the level canvas
 * answers, without opening a real window. A show signal can ask for two separate things, a blur
 * and a hidden HUD, and the tests vary these and the window named in the signal. The answers are
 * animated, so each test fires, steps the time on, and only then reads the HUD's visibility, the
 * blur's alpha and the panel's position. One further test holds the canvas to the child paths by
 * which other code looks things up.
 */
#include <gmock/gmock.h>

#include "engine/container/signal_bus.h"
#include "engine/graphics/screen.h"
#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "tests/level/authoring/level_test.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/panels/service_panel.h"

namespace Game {
namespace {

/// How the level canvas answers the windows over it.
class LevelCanvasTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    UIGameCanvas& Canvas() { return Get<UIGameCanvas>(); }
    // Looks the group up and reads its alpha on each call, so an expectation sees the value after
    // the latest steps: 1 is the full blur, 0 none.
    float Blur() { return Canvas().Object().Find("UI2022/Blur")->RequireComponent<Engine::CanvasGroup>().GetAlpha(); }
};

TEST_F(LevelCanvasTest, AWindowThatHidesTheHudSlidesItOutUntilItCloses) {
    // Taken before the signal, because it serves twice: the strip must end above this height when
    // hidden and return to exactly this height afterwards.
    const Vector3 shown = Canvas().GetGamePlayPanel().Object().GetLocalPosition();
    Get<SignalBus>().Fire(WindowShowSignal{.IsBlur = true, .IsHideGamePlayUI = true});
    StepSeconds(1.2);
    EXPECT_FALSE(Canvas().IsUIVisible());
    EXPECT_FLOAT_EQ(Blur(), 1);
    EXPECT_GT(Canvas().GetGamePlayPanel().Object().GetLocalPosition().Y, shown.Y);
    // The bonus slots and the level number go with the strip.
    EXPECT_FALSE(Get<BonusPanel>().IsVisible());
    EXPECT_FALSE(Get<ServicePanel>().IsVisible());
    // Gone means out of sight, down to the tags under the strip and the rim of the level number's pill.
    const Rect screen{{0, 0}, Screen::Size()};
    // Moving the panels is not enough if a child sticks out past its parent, so the outermost
    // parts are measured one by one; the streamed path names the one that is still on screen.
    for (const char* path :
         {"UI2022/UI/SafeArea/gameplay_panel/Goals/Caption", "UI2022/UI/SafeArea/gameplay_panel/Resources/Caption",
          "UI2022/UI/SafeArea/service_panel/Pill"}) {
        EXPECT_FALSE(RectTransform::Of(*Canvas().Object().Find(path)).GetScreenRect().Overlaps(screen)) << path;
    }

    Get<SignalBus>().Fire(WindowHideSignal{});
    StepSeconds(1.2);
    EXPECT_TRUE(Canvas().IsUIVisible());
    EXPECT_TRUE(Get<BonusPanel>().IsVisible());
    EXPECT_TRUE(Get<ServicePanel>().IsVisible());
    EXPECT_FLOAT_EQ(Blur(), 0);
    EXPECT_FLOAT_EQ(Canvas().GetGamePlayPanel().Object().GetLocalPosition().Y, shown.Y);
}

TEST_F(LevelCanvasTest, OthersFindTheHudPanelsAndTheHoldersByTheirPaths) {
    UIGameCanvas& canvas = Canvas();
    ASSERT_NE(canvas.GetChildTransform("UI2022/UI/SafeArea/gameplay_panel"), nullptr);
    EXPECT_NE(canvas.GetChildTransform("UI2022/UI/SafeArea/gameplay_panel/pause"), nullptr);
    // An assertion, not an expectation: the next line dereferences the result, and a null there
    // would crash the run instead of failing this test.
    ASSERT_NE(canvas.GetChildTransform("UI2022/UI/SafeArea/bonus_panel"), nullptr);
    EXPECT_NE(canvas.GetChildTransform("UI2022/UI/SafeArea/bonus_panel")->GetComponent<BonusPanel>(), nullptr);
    ASSERT_NE(canvas.GetChildTransform("UI2022/UI/SafeArea/service_panel"), nullptr);
    EXPECT_NE(canvas.GetChildTransform("UI2022/UI/SafeArea/service_panel")->GetComponent<ServicePanel>(), nullptr);
    for (const char* holder : {"UI2022/Windows", "Hints", "CancelButton", "ErrorSignal", "GoalAttentionIcon",
                               "SelectableResources", "FXQuickResourcesBox", "FXDroppableResources", "RoundBar"}) {
        EXPECT_NE(canvas.GetChildTransform(holder), nullptr) << holder;
    }
}

TEST_F(LevelCanvasTest, AToastChangesNothing) {
    auto& toast = Get<WindowManager>().GetWindow<FastMessageWindow>();
    // The flags are the same as for the window that hides the HUD in the first test; only Window
    // differs, so the canvas has to tell a toast by the window named here.
    Get<SignalBus>().Fire(WindowShowSignal{.Window = &toast, .IsBlur = true, .IsHideGamePlayUI = true});
    StepSeconds(0.6);
    EXPECT_TRUE(Canvas().IsUIVisible());
    EXPECT_FLOAT_EQ(Blur(), 0);
}

TEST_F(LevelCanvasTest, ABlurThatKeepsTheHudIsLeftForItsWindowToClear) {
    Get<SignalBus>().Fire(WindowShowSignal{.IsBlur = true});
    StepSeconds(0.6);
    EXPECT_TRUE(Canvas().IsUIVisible());
    EXPECT_FLOAT_EQ(Blur(), 1);

    // A hide is handled only while the HUD is hidden.
    Get<SignalBus>().Fire(WindowHideSignal{});
    StepSeconds(0.6);
    // The same hide signal took the blur back to 0 in the first test, where the HUD was hidden
    // too. Here the alpha must stay at 1.
    EXPECT_FLOAT_EQ(Blur(), 1);
}

}  // namespace
}  // namespace Game
