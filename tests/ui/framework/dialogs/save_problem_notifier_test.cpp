/*
 * Fires save signals on the bus of a running game and reads what the player would see: a dialog
 * for a failure and a fast message once saving works again. The tests never call the notifier
 * itself. They fire, let game time pass so that a window can come up, and then ask the window
 * manager and the dialog's text.
 */
#include "ui/framework/dialogs/save_problem_notifier.h"

#include <gmock/gmock.h>

#include "content/scenes/scene_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/text/text.h"
#include "save/save_signals.h"
#include "tests/app/game_test.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;

class SaveProblemNotifierTest : public Testing::GameTest {
protected:
    SaveProblemNotifierTest() {
        LoadProject();
        SettleInTheMenu();
    }

    static WindowManager& Manager() { return Get<WindowManager>(); }
    static std::string DialogText() {
        auto& dialog = Manager().GetWindow<GenericDialogWindow>();
        return dialog.Object().Find("Window/Description")->RequireComponent<Engine::Text>().GetText();
    }
};

TEST_F(SaveProblemNotifierTest, TellsOnceForEachRunOfFailedSavesWhyAndThenThatSavingWorksAgain) {
    // Recording starts before the first signal because the count at the end covers the whole test.
    const auto& shown = Record<WindowShowSignal>();
    Bus().Fire(SaveFailedSignal{StorageProblem::NoRoom});
    StepSeconds(0.5);
    ASSERT_TRUE(Manager().IsShowingWindow<GenericDialogWindow>());
    EXPECT_THAT(DialogText(), HasSubstr("no room left"));

    // The same run of failures, of whatever cause, is not told again.
    Manager().Hide<GenericDialogWindow>();
    Bus().Fire(SaveFailedSignal{StorageProblem::ReadOnly});
    Bus().Fire(PostSaveSignal{false});
    StepSeconds(0.5);
    EXPECT_FALSE(Manager().IsShowingWindow<GenericDialogWindow>());

    // A good save ends the run of failures. That is why the ReadOnly failure below is told,
    // although the same cause stayed silent above.
    Bus().Fire(PostSaveSignal{true});
    StepSeconds(0.3);
    EXPECT_TRUE(Manager().GetWindow<FastMessageWindow>().Object().IsActiveSelf());
    Bus().Fire(SaveFailedSignal{StorageProblem::ReadOnly});
    StepSeconds(0.5);
    EXPECT_THAT(DialogText(), HasSubstr("may not write"));
    // Two dialogs are expected, for NoRoom and for the second ReadOnly. The cast leaves out shows
    // of other windows.
    EXPECT_EQ(std::ranges::count_if(shown,
                                    [](const WindowShowSignal& signal) {
                                        return dynamic_cast<GenericDialogWindow*>(signal.Window) != nullptr;
                                    }),
              2);
}

TEST_F(SaveProblemNotifierTest, WaitsForTheSceneSwitchThatWouldHideTheNewsUnread) {
    Get<SceneManager>().SwitchScene(SceneManager::MenuScene);
    // One step gets the switch under way, so the failure arrives in the middle of it.
    Step();
    Bus().Fire(SaveFailedSignal{StorageProblem::Failed});
    ASSERT_TRUE(StepUntil([] { return Get<SceneManager>().IsReady(); }, 20));
    StepSeconds(0.5);
    ASSERT_TRUE(Manager().IsShowingWindow<GenericDialogWindow>());
    EXPECT_THAT(DialogText(), HasSubstr("could not be saved"));
}

}  // namespace
}  // namespace Game
