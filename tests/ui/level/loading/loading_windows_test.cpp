#include <gmock/gmock.h>

#include "engine/assets/templates/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/ui/level/level_window_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/level/loading/loading_level_window.h"
#include "ui/level/loading/loading_pack_window.h"

namespace Game {
namespace {

using namespace testing;
using WindowType = LoadingLevelWindow::WindowType;
using PackType = LoadingPackWindow::LevelPackType;

class LoadingWindowsTest : public Testing::LevelWindowTest {
protected:
    static LoadingLevelWindow& Loading() { return Get<WindowManager>().GetWindow<LoadingLevelWindow>(); }
    static bool IsSkinShown(std::string_view skin) { return Part(Loading(), skin).IsActiveSelf(); }
};

TEST_F(LoadingWindowsTest, TheLevelCardShowsTheSkinOfItsKindAndATipUntilTheLevelOpens) {
    LoadProject();
    SettleInTheMenu();
    Get<WindowManager>().Show<LoadingLevelWindow>(
        {LoadingLevelWindow::WindowParams{.WindowType = WindowType::Challenge}});
    EXPECT_TRUE(IsSkinShown("Challenge"));
    EXPECT_FALSE(IsSkinShown("Simple"));
    EXPECT_THAT(Part(Loading(), "Tip/Text").RequireComponent<Engine::Text>().GetText(), Not(IsEmpty()));
    Get<WindowManager>().Hide<LoadingLevelWindow>();
    StepSeconds(1);

    // A random replay is a challenge; the card stays over the scene switch and goes once the boosters are staged.
    Get<ISaveManager>().GetActiveStorage().SetTypeLevel(ELevelType::Random);
    Get<GameManager>().ChangeState(GameState::LevelLoading);
    EXPECT_TRUE(Loading().IsShowing());
    EXPECT_TRUE(IsSkinShown("Challenge"));
    EXPECT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::BoosterApplying; }, 20));
    StepSeconds(1);
    EXPECT_FALSE(Loading().IsShowing());
}

TEST_F(LoadingWindowsTest, TheWayBackFromALevelToTheMenuIsCoveredByTheSimpleCard) {
    PlayLevel(0);
    EXPECT_FALSE(Loading().IsShowing());
    Get<GameManager>().ChangeState(GameState::Menu);
    EXPECT_TRUE(Loading().IsShowing());
    EXPECT_TRUE(IsSkinShown("Simple"));
}

class LoadingPackWindowTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        Scenes::Load("pack_window_menu");
        Step();
    }

    static MenuWindowManager& Menu() { return *Get<MenuWindowManagerMirror>().GetManager(); }
    static LoadingPackWindow& Window() { return Menu().GetWindow<LoadingPackWindow>(); }
    static size_t QueuedDialogs() {
        return static_cast<size_t>(std::ranges::count_if(Get<WindowQueueManager>().WindowQueue(), [](const auto& data) {
            return dynamic_cast<GenericDialogWindow*>(data.Window.Get()) != nullptr;
        }));
    }
};

TEST_F(LoadingPackWindowTest, WithNoDownloadItClosesAtOnceAndAnnouncesItsShowing) {
    const auto& signals = Record<LoadingPackSignal>();
    Menu().Show<LoadingPackWindow>();
    EXPECT_EQ(Window().GetTargetLevel(), -1);
    EXPECT_EQ(Window().GetLevelPackType(), PackType::Other);
    StepSeconds(1);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(QueuedDialogs(), 0U);
    ASSERT_EQ(signals.size(), 2U);
    EXPECT_EQ(signals[0].State, LevelPackState::Start);
    EXPECT_EQ(signals[1].State, LevelPackState::End);
}

TEST_F(LoadingPackWindowTest, APackStillMissingAfterTheDownloadIsReportedOnce) {
    // Level 0's pack ships with the game; level 200's has not come.
    Menu().Show<LoadingPackWindow>({0, PackType::LineLevels});
    StepSeconds(1);
    EXPECT_EQ(QueuedDialogs(), 0U);

    Menu().Show<LoadingPackWindow>({200, PackType::LineLevels});
    // The check runs once, though the window goes on updating while it hides.
    StepSeconds(1);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(QueuedDialogs(), 1U);
}

TEST_F(LoadingPackWindowTest, TheLevelFamilyNamesThePacksToCheckUnlessTheCallerNamesThem) {
    const struct {
        WindowArgs Args;
        EPackType Checked;
    } cases[] = {
        {{200, PackType::LineLevels}, EPackType::Simple},
        {{200, PackType::ChallengeLevels}, EPackType::Simple},
        {{200, PackType::EventsLevels}, EPackType::Strike5},
        {{200, PackType::EventsLevels, EPackType::Halloween}, EPackType::Halloween},
    };
    for (const auto& test : cases) {
        Menu().Show<LoadingPackWindow>(test.Args);
        EXPECT_EQ(Window().GetPackType(), test.Checked);
        StepSeconds(1);
    }
}

TEST(LoadingPackWindowProgress, ShowsOneDecimalOfBothAmountsOnceTheTotalIsKnown) {
    EXPECT_EQ(LoadingPackWindow::FormatProgress(3.25f, 12.5f), "3.3Mb/12.5Mb");
    EXPECT_EQ(LoadingPackWindow::FormatProgress(0, 0.1f), "0.0Mb/0.1Mb");
    EXPECT_EQ(LoadingPackWindow::FormatProgress(0, 0.09f), "");
}

}  // namespace
}  // namespace Game
