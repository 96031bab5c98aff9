/*
 * Exercises the global window manager, the level's own manager, the queue they share and the
 * game's pause, using windows that merely note how they were called. A shown window takes a place
 * in the queue and holds the pause; hiding it lets the next one come up, and the game resumes when
 * no window is left and the state is one of play. Tests therefore enter a play state first when
 * they expect the pause to end. TestWindow's number makes separate types, which matters because
 * the managers find windows by type.
 */
#include "ui/framework/windows/window_manager.h"

#include "content/scenes/scene_manager.h"
#include "content/scenes/scene_signals.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/container/scope.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "map/input/input_ui_signals.h"
#include "tests/app/game_test.h"
#include "tests/ui/framework/windows/test_window.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

using WindowA = TestWindow<1>;
using WindowB = TestWindow<2>;
using WindowC = TestWindow<3>;
using Unbound = TestWindow<4>;

}  // namespace

/// Three windows that nobody has registered yet.
class WindowTestInstaller final : public Installer {
public:
    // The windows are bound but not registered, so the first use through the manager has to do
    // that. Unbound is left out, for the test that expects a failure.
    void InstallBindings(DiContainer& container) override {
        container.BindNewObject<WindowA>("A");
        container.BindNewObject<WindowB>("B");
        container.BindNewObject<WindowC>("C");
    }
};

// Lets LoadProjectWith find the installer by its name.
const ComponentType<WindowTestInstaller> windowTestInstallerType;

namespace {

class WindowManagerTest : public GameTest {
protected:
    WindowManagerTest() {
        LoadProjectWith({"WindowTestInstaller"});
        Step(3);
    }

    static WindowManager& Global() { return Get<WindowManager>(); }
    static bool IsPaused() { return Get<GamePauseManager>().IsPaused(); }
    static size_t Queued() { return Get<WindowQueueManager>().WindowQueue().size(); }
    static void Enter(GameState state) { Get<GameManager>().ChangeState(state); }

    /// A level scene with its own window manager.
    static GameWindowManager& LoadLevel() {
        Scenes::Load("level", [](SceneObject* parent) -> SceneObject& {
            // The root is made dormant and gets its scope before the installer, so both are in
            // place by the time the scene wakes up.
            SceneObject& root = SceneObject::CreateDormant("GameSceneContext", parent);
            root.AddComponent<Scope>();
            ComponentKind::Find("GameWindowManagerInstaller")->AddTo(root);
            return root;
        });
        return Get<GameWindowManager>();
    }
};

TEST_F(WindowManagerTest, AQueuedWindowShowsWithItsArgumentsWhenTheOneBeforeIsHidden) {
    Enter(GameState::PreGameplay);
    WindowManager& manager = Global();
    auto& first = manager.GetWindow<WindowA>();
    auto& second = manager.GetWindow<WindowB>();

    manager.Show<WindowA>({1});
    manager.Show<WindowB>({2});
    EXPECT_THAT(first.Shows, ElementsAre(1));
    // The second window waits in the queue without a call to Show; its argument 2 must be kept
    // until then.
    EXPECT_THAT(second.Shows, IsEmpty());
    EXPECT_TRUE(IsPaused());

    manager.Hide<WindowA>();
    EXPECT_EQ(first.Hides, 1);
    EXPECT_THAT(second.Shows, ElementsAre(2));
    // The pause goes over from one window to the next, so the game does not run on between them.
    EXPECT_TRUE(IsPaused());

    manager.Hide<WindowB>();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Queued(), 0);
}

TEST_F(WindowManagerTest, AQueuedWindowWaitsWhileALessonHoldsTheButtonsBack) {
    Enter(GameState::Gameplay);
    WindowManager& manager = Global();
    manager.Show<WindowA>({1});
    manager.Show<WindowB>({2});
    // The block comes while the second window is already waiting, so hiding the first would
    // normally bring it up at once.
    Bus().Fire(InputUIBlockedSignal{});
    // Its buttons would take no tap, and it would hide the lesson that waits to be read.
    manager.Hide<WindowA>();
    EXPECT_THAT(manager.GetWindow<WindowB>().Shows, IsEmpty());
    EXPECT_EQ(Queued(), 1);

    // Lifting the block is enough to bring up the waiting window, with its argument intact. No
    // further Show or Hide is needed.
    Bus().Fire(InputUIUnblockedSignal{});
    EXPECT_THAT(manager.GetWindow<WindowB>().Shows, ElementsAre(2));
}

TEST_F(WindowManagerTest, OnlyPlayResumesTheGame) {
    // The states that need no level scene to start.
    for (const GameState state :
         {GameState::Menu, GameState::GameOver, GameState::Victory, GameState::PreGameplay, GameState::Gameplay}) {
        Enter(state);
        // Paused by hand at the start of each round, so the state left by the round before has no
        // say in the result.
        Get<GamePauseManager>().SetGamePaused(true);
        Global().Show<WindowA>();
        Global().Hide<WindowA>();
        // Hiding the last window resumes in PreGameplay and Gameplay. Menu, GameOver and Victory
        // stay paused.
        const bool isPlay = state == GameState::PreGameplay || state == GameState::Gameplay;
        EXPECT_EQ(IsPaused(), !isPlay) << static_cast<int>(state);
    }
}

TEST_F(WindowManagerTest, AWindowThatHidesItselfAsItOpensLeavesThePlayRunning) {
    Enter(GameState::Gameplay);
    // The window is hidden while the manager is still inside Show, so its entry and its pause must
    // go even though the opening has not finished.
    Global().GetWindow<WindowA>().AsItShows = [] { Global().Hide<WindowA>(); };

    Global().Show<WindowA>();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Queued(), 0);
    // The next window that stays holds the pause as ever.
    Global().Show<WindowB>();
    EXPECT_TRUE(IsPaused());
}

TEST_F(WindowManagerTest, AWindowThatShowsWithOthersStillHoldsThePause) {
    Enter(GameState::Gameplay);
    // Without this the third window would wait in the queue behind the first, and the two would
    // not be open together.
    Global().GetWindow<WindowC>().ShowsWithOthers = true;

    Global().Show<WindowA>();
    Global().Show<WindowC>({3});
    EXPECT_THAT(Global().GetWindow<WindowC>().Shows, ElementsAre(3));

    Global().Hide<WindowA>();
    // One of two open windows is gone, and the other still holds the pause. Resuming at the first
    // Hide would let the game run under an open window.
    EXPECT_TRUE(IsPaused());
    Global().Hide<WindowC>();
    EXPECT_FALSE(IsPaused());
}

TEST_F(WindowManagerTest, AWindowShownTwiceAndHiddenOnceLeavesNothingQueued) {
    Enter(GameState::Gameplay);
    Global().Show<WindowA>();
    // The window is already showing, so the second call neither shows it again nor leaves an entry
    // that would outlive the one Hide.
    Global().Show<WindowA>();

    Global().Hide<WindowA>();

    EXPECT_EQ(Queued(), 0);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Global().GetWindow<WindowA>().Shows.size(), 1);
}

TEST_F(WindowManagerTest, HidingAWindowWithoutAnEntryDropsNoOther) {
    Enter(GameState::Gameplay);
    Global().Show<WindowA>();
    Global().Hide<WindowA>();
    // Shown a second time so that the queue holds a new entry after a full round of showing and
    // hiding.
    Global().Show<WindowA>();

    // This window was never shown. Hiding it must not take away the entry at the front, which
    // belongs to the first window.
    Global().Hide<WindowB>();

    EXPECT_EQ(Queued(), 1);
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(Global().GetWindow<WindowA>().IsShowing());
}

TEST_F(WindowManagerTest, InPlayTheGlobalManagerWaitsForTheLevelsWindows) {
    GameWindowManager& level = LoadLevel();
    Step();
    EXPECT_EQ(Get<GameWindowManagerMirror>().GetManager(), &level);
    Enter(GameState::Gameplay);
    auto& levelWindow = SceneObject::Create("Pause").AddComponent<WindowC>();
    level.RegisterWindow(levelWindow);
    // Called on the window directly, so it is showing without having gone through the level
    // manager's Show.
    levelWindow.Show({});

    Global().Show<WindowA>();
    Global().Hide<WindowA>();
    // The global manager has nothing left to show, but the level's window is still open, so the
    // pause has to stay.
    EXPECT_TRUE(IsPaused());

    // Passing the window through its own manager and hiding it there closes the last open window,
    // and the game resumes.
    level.Show<WindowC>();
    level.Hide<WindowC>();
    EXPECT_FALSE(IsPaused());

    // Replacing the level scene must clear the mirror, or the global manager would go on asking a
    // level manager that is gone.
    Scenes::Load("menu",
                 [](SceneObject* parent) -> SceneObject& { return SceneObject::CreateDormant("Menu", parent); });
    EXPECT_EQ(Get<GameWindowManagerMirror>().GetManager(), nullptr);
}

TEST_F(WindowManagerTest, AWindowOfAnotherManagerOnlyLeavesTheQueue) {
    GameWindowManager& level = LoadLevel();
    Step();
    auto& window = Global().GetWindow<WindowA>();
    Global().Show<WindowA>();
    Global().Show<WindowB>();

    EXPECT_TRUE(level.OnBackButton(window));
    // The window belongs to the global manager. The level's manager drops its queue entry but does
    // not hide it, so it stays open while the second window comes up beside it.
    level.Hide(window);

    EXPECT_EQ(window.Hides, 0);
    EXPECT_TRUE(window.IsShowing());
    EXPECT_TRUE(Global().GetWindow<WindowB>().IsShowing());
}

TEST_F(WindowManagerTest, TheBackKeyTakesTheNewestWindowThatMayBeClosed) {
    // Lets the second window open beside the first, so there are two showing windows to choose
    // from.
    Global().GetWindow<WindowB>().ShowsWithOthers = true;
    Global().GetWindow<WindowB>().Closable = false;
    Global().GetWindow<WindowA>().AcceptsBackKey = false;
    EXPECT_EQ(Global().GetLastOpenedWindow(), nullptr);

    Global().Show<WindowA>();
    Global().Show<WindowB>();

    // The second window is newer but cannot be closed, so the choice falls on the first.
    EXPECT_EQ(Global().GetLastOpenedWindow(), &Global().GetWindow<WindowA>());
    // The window's own refusal of the back key is passed on by the manager.
    EXPECT_FALSE(Global().OnBackButton(Global().GetWindow<WindowA>()));
}

TEST_F(WindowManagerTest, ASceneUnloadHidesTheShowingWindowsAndDropsTheQueue) {
    Global().Show<WindowA>();
    Global().Show<WindowB>();

    // The second window is still waiting when the scene goes. It must be dropped and not brought
    // up by the hiding of the first.
    Bus().Fire(SceneUnloadSignal{});

    EXPECT_EQ(Global().GetWindow<WindowA>().Hides, 1);
    EXPECT_THAT(Global().GetWindow<WindowB>().Shows, IsEmpty());
    EXPECT_EQ(Queued(), 0);
    // The test enters no play state, so hiding the windows here does not lift the pause.
    EXPECT_TRUE(IsPaused());
}

TEST_F(WindowManagerTest, TheProjectHearsASceneSwitchPrepareAndStartItsLoad) {
    SettleInTheMenu();
    // Recorded after the menu has settled, so the signals of the start-up are not counted with
    // those of the switch.
    const auto& prepared = Record<LoadingLevelPrepareSignal>();
    const auto& started = Record<LoadingLevelStartedSignal>();

    Get<SceneManager>().SwitchScene("menu");

    ASSERT_TRUE(StepUntil([] { return Get<SceneManager>().IsReady(); }, 10));
    EXPECT_EQ(prepared.size(), 1);
    EXPECT_EQ(started.size(), 1);
}

TEST_F(WindowManagerTest, ABoundWindowIsRegisteredAtItsFirstShowAndAnUnboundOneFails) {
    // Binding alone does not register a window; the first Show looks it up and registers it.
    EXPECT_FALSE(Global().IsRegistered<WindowA>());
    Global().Show<WindowA>();
    EXPECT_TRUE(Global().IsRegistered<WindowA>());
    EXPECT_TRUE(Global().IsShowingWindow<WindowA>());
    EXPECT_THAT(Global().GetShowingWindows(), ElementsAre(&Global().GetWindow<WindowA>()));

    EXPECT_THAT([] { Global().Show<Unbound>(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("TestWindow<4> is not registered.")));
    // The failed show leaves no entry behind, so the queue holds just the first window.
    EXPECT_EQ(Queued(), 1);
}

TEST_F(WindowManagerTest, HideAllEmptiesTheQueueAndResumesInPlay) {
    Enter(GameState::Gameplay);
    Global().Show<WindowA>();
    Global().Show<WindowB>();

    Global().HideAll();

    EXPECT_EQ(Global().GetWindow<WindowA>().Hides, 1);
    // The second window was waiting and never opened, so it leaves the queue without a call to
    // Hide.
    EXPECT_EQ(Global().GetWindow<WindowB>().Hides, 0);
    EXPECT_EQ(Queued(), 0);
    EXPECT_FALSE(IsPaused());
}

}  // namespace
}  // namespace Game
