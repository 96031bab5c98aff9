/*
 * Opens the pause, exit and fail windows and the loading card, then walks each through the screen
 * shapes and languages to take pictures and check that its main parts are visible. ForEachScreen
 * does the walk for one window and a list of window and path pairs. Reaching a window takes real
 * clicks and key presses in order, with pauses in between for it to settle, and each window must
 * be closed again before the next one can come up.
 */
#include <functional>

#include "core/localization/localization_system.h"
#include "devtools/mode/dev_mode_manager.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/support/screenshot.h"
#include "tests/ui/level/level_window_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/fail/event_result_bubble.h"
#include "ui/level/fail/fail_window.h"
#include "ui/level/loading/loading_level_window.h"
#include "ui/level/pause/exit_window.h"
#include "ui/level/pause/pause_window.h"

namespace Game {
namespace {

/// Every level window at each screen shape and in each language. With the shots folder set, the pictures are kept for
/// a person to look at; the buttons that lead on must be on the screen in any case.
class LevelWindowShotsTest : public Testing::LevelWindowTest {
protected:
    void ForEachScreen(const std::string& name, const std::vector<std::pair<IWindow*, std::string>>& buttons,
                       const std::function<void()>& onLanguage = {}) {
        const auto buttonsShow = [&](int width, int) {
            for (const auto& [window, path] : buttons) {
                EXPECT_TRUE(Ui::IsVisible(Part(*window, path))) << name << " " << path << " at " << width;
            }
        };
        // The language is dropped from the callback, as the callers need to know only that it has
        // changed.
        ForEachShapeAndLanguage(name, buttonsShow, [&](ELanguage) {
            // The callback may be left out, and calling an empty std::function would throw.
            if (onLanguage) {
                onLanguage();
            }
        });
    }
};

TEST_F(LevelWindowShotsTest, TheFailPauseAndExitWindowsFitEveryScreen) {
    PlayLevel(1);
    // Set before the pause window opens, because its cheat button is among the parts that must be
    // visible.
    Get<DevModeManager>().DevModeFlag = true;
    // The exit and fail windows are expected to show an event result, so the level has to be of an
    // event's type before they open.
    Get<ISaveManager>().GetActiveStorage().SetTypeLevel(ELevelType::Strike5);
    auto& levelWindows = Get<GameWindowManager>();
    auto& pause = levelWindows.GetWindow<PauseWindow>();
    auto& exit = levelWindows.GetWindow<ExitWindow>();

    PressBack();
    StepSeconds(1.5);
    ForEachScreen("pause", {{&pause, "Middle/Play"}, {&pause, "Bottom/Exit"}, {&pause, "Cheats/Content/Next"}});
    ClickOn(pause, "Bottom/Exit");
    StepSeconds(0.6);
    // This Yes does not leave the level yet: the window stays open with the event result beside
    // its buttons, which is the state that the pictures need.
    ClickOn(exit, "Window/Buttons/Yes");
    StepSeconds(1.2);
    ForEachScreen("exit", {{&exit, "Window/Buttons/Yes"}, {&exit, "Window/Buttons/No"}, {&exit, "EventResult"}});
    // The exit and pause windows are closed again here, since the level has to go on before its
    // time can run out.
    ClickOn(exit, "Window/Buttons/No");
    PressBack();
    StepSeconds(1.5);

    auto& fail = levelWindows.GetWindow<FailWindow>();
    RunOutOfTime();
    StepSeconds(0.6);
    // As with the exit window, the first Close keeps the window open and brings out the event
    // result.
    ClickOn(fail, "Window/Close");
    StepSeconds(1.2);
    ForEachScreen("fail", {{&fail, "Window/Buttons/Buy"}, {&fail, "Window/Close"}, {&fail, "EventResult"}});
}

TEST_F(LevelWindowShotsTest, TheLoadingCardFitsEveryScreenInBothSkins) {
    LoadProject();
    SettleInTheMenu();
    auto& loading = Get<WindowManager>().GetWindow<LoadingLevelWindow>();
    for (const auto type : {LoadingLevelWindow::WindowType::Simple, LoadingLevelWindow::WindowType::Challenge}) {
        // Shows the card anew for each language, so that it is opened with that language in force,
        // and waits for it to settle.
        const auto show = [&] {
            Get<WindowManager>().Show<LoadingLevelWindow>({LoadingLevelWindow::WindowParams{.WindowType = type}});
            StepSeconds(0.6);
        };
        ForEachScreen(Format("loading_{0}", type), {{&loading, "Tip/Text"}}, show);
        // The card is hidden and given time to go, so the next skin starts from a closed window.
        Get<WindowManager>().Hide<LoadingLevelWindow>();
        StepSeconds(0.6);
    }
}

}  // namespace
}  // namespace Game
