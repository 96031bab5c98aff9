/*
 * Checks who takes a press of the back key: the quit question in the menu, the window that is
 * showing, the level's own window manager, or nobody. The first press goes in as an Escape key
 * through the input queue and needs a frame to be read; the others are fired as
 * BackButtonPressedSignal straight onto the bus. The outcome is read from the windows themselves
 * and from the window queue.
 */
#include "ui/level/pause/back_button_handler.h"

#include "engine/container/scope.h"
#include "engine/input/input_queue.h"
#include "engine/text/text.h"
#include "level/states/game_manager.h"
#include "tests/app/game_test.h"
#include "tests/ui/framework/windows/test_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_queue_manager.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class BackButtonHandlerTest : public GameTest {
protected:
    BackButtonHandlerTest() {
        LoadProjectWith({"WindowTestInstaller"});
        // Every test starts in the settled menu, where a press that no window takes brings up the
        // quit question.
        SettleInTheMenu();
    }

    static WindowManager& Global() { return Get<WindowManager>(); }
    static GenericDialogWindow& Dialog() { return Global().GetWindow<GenericDialogWindow>(); }
    static void PressBack() { Bus().Fire(BackButtonPressedSignal{}); }
};

TEST_F(BackButtonHandlerTest, InTheMenuTheKeyAsksWhetherToQuitAndASecondOneClosesTheQuestion) {
    ASSERT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);

    InputQueue::TapKey(Key::Escape);
    Step();
    ASSERT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().Object().Find("Window/Ribbon/Header")->RequireComponent<Engine::Text>().GetText(),
              "Leaving already?");
    EXPECT_EQ(Dialog().Object().Find("Window/Buttons/First/Label")->RequireComponent<Engine::Text>().GetText(), "No");

    StepSeconds(0.5);
    PressBack();
    StepSeconds(0.5);
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_THAT(Get<WindowQueueManager>().WindowQueue(), IsEmpty());
}

TEST_F(BackButtonHandlerTest, AWindowThatRefusesTheKeyStaysOpenAndTakesThePress) {
    auto& window = Global().GetWindow<TestWindow<1>>();
    // The press must stop at this window even though it stays open: if it went on, the quit
    // question would show over it.
    window.AcceptsBackKey = false;
    Global().Show<TestWindow<1>>();

    PressBack();

    EXPECT_TRUE(window.IsShowing());
    EXPECT_FALSE(Dialog().IsShowing());
}

TEST_F(BackButtonHandlerTest, OutsideTheMenuAndPlayTheKeyDoesNothing) {
    Get<GameManager>().ChangeState(GameState::GameOver);
    PressBack();
    EXPECT_FALSE(Global().IsShowingAny());
}

TEST_F(BackButtonHandlerTest, ALevelWindowIsClosedByItsOwnManager) {
    Scenes::Load("level", [](SceneObject* parent) -> SceneObject& {
        // The root is dormant while it is put together, so the Scope and the installer are both in
        // place before it wakes.
        SceneObject& root = SceneObject::CreateDormant("GameSceneContext", parent);
        root.AddComponent<Scope>();
        ComponentKind::Find("GameWindowManagerInstaller")->AddTo(root);
        return root;
    });
    Step();
    auto& level = Get<GameWindowManager>();
    auto& levelWindow = SceneObject::Create("Pause").AddComponent<TestWindow<3>>();
    level.RegisterWindow(levelWindow);
    auto& globalWindow = Global().GetWindow<TestWindow<1>>();
    // The global window is up as well and refuses to close, so a press sent to the wrong manager
    // would leave the level window's Hides at 0.
    globalWindow.Closable = false;
    levelWindow.ShowsWithOthers = true;
    Global().Show<TestWindow<1>>();
    level.Show<TestWindow<3>>();

    PressBack();

    EXPECT_EQ(levelWindow.Hides, 1);
    EXPECT_TRUE(globalWindow.IsShowing());
    // The one entry left goes with the global window, which still shows.
    EXPECT_EQ(Get<WindowQueueManager>().WindowQueue().size(), 1);
}

}  // namespace
}  // namespace Game
