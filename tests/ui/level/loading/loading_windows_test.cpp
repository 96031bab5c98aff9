/*
 * Checks the two windows that cover loading: the card shown over a level change and the window
 * that waits for a level pack. The card is tested through the game's own state changes. The pack
 * window runs in a menu scene of its own, first over the real pack services and then over
 * HandRunDownload, whose fields a test sets to move a download on. What the window does is read
 * back from its signals, the dialogs it queues and the analytics events it sends.
 */
#include <gmock/gmock.h>

#include "analytics/game_analytics.h"
#include "analytics/game_analytics_group.h"
#include "content/network/network_signals.h"
#include "content/packs/pack_interfaces.h"
#include "content/packs/pack_manager.h"
#include "content/services/free_space_manager.h"
#include "core/localization/localization_system.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/container/installer.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "engine/ui/ui.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/support/screenshot.h"
#include "tests/ui/level/level_window_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/level/loading/loading_level_window.h"
#include "ui/level/loading/loading_pack_window.h"

namespace Game {

/// A pack download that the test moves on by hand, with the analytics that the window sends about it.
class HandRunDownload final : public Service, public IPackCollector, public ILoader, public IGameAnalytics {
public:
    // The tests write the first four fields, and the window reads them through the interfaces
    // below. The download does not move by itself: progress, size and the end of loading change
    // when a test sets them.
    bool IsLoading = false;
    float Progress = 0;
    float SizeInMegabytes = 0;
    bool IsPackLoaded = false;
    // Each entry is one analytics call written as a line, so a test can compare the calls and
    // their order in one go.
    std::vector<std::string> Events;

    float GetDownloadProgress() override { return Progress; }
    float GetDownloadSize() override { return SizeInMegabytes; }
    bool IsLoadingLevelPack() override { return IsLoading; }
    // The level is ignored, so a window opened for any level sees the same download.
    bool IsLoadingCurrentLevelPack(int /*level*/) override { return IsLoading; }
    double GetPackDownloadTime() override { return 0; }

    bool IsLoadedCurrentLevelPack(EPackType /*packType*/) override { return IsPackLoaded; }
    // Answers that a load is due without starting one: IsLoading stays as the test left it.
    ECheckingPackState TryLoadNextLevelPack(EPackType /*packType*/) override { return ECheckingPackState::Load; }
    ECheckingPackState TryLoadLevelPack(int /*level*/, EPackType /*packType*/) override {
        return ECheckingPackState::Load;
    }
    bool IsLoadedAllLevelPacks() override { return false; }
    bool IsLoadingAllLevelPacks() override { return IsLoading; }
    void LoadAllLevelPacks() override {}
    void SaveSettings() override {}
    bool IsLoadedLevelPackForLevel(int /*level*/, EPackType /*packType*/) override { return IsPackLoaded; }
    void RemoveAllPack() override {}
    // The address given here is the path that turns up in the recorded analytics events.
    std::map<std::string, std::string> GetLastLoadInfo() override { return {{"url", "levelpack3"}, {"error", ""}}; }

    void DownloadWindowOpened(LevelPackType levelPackType, const std::string& path) override {
        Events.push_back(Format("opened {0} {1}", levelPackType, path));
    }
    void DownloadWindowClosed(const std::string& loaded, LevelPackType levelPackType, const std::string& path,
                              const std::string& /*error*/) override {
        // The error text is not recorded, so the expected lines hold the progress, the family and
        // the path.
        Events.push_back(Format("closed {0} {1} {2}", loaded, levelPackType, path));
    }
};

/// The menu scene's pack facade over the hand-run download.
class HandRunDownloadInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        // One object stands behind all three interfaces, so what a test sets on it is what the
        // window reads, and the window's analytics land in the same place.
        container.Bind<HandRunDownload>().As<IPackCollector, ILoader, IGameAnalytics>();
        container.Bind<PackManager>();
        container.Bind<GameAnalyticsGroup>().OnlyAs<IGameAnalyticsGroup>();
    }
};

// Registers the installer as a component type, so that the download tests can find it by name and
// add it to a scene.
const ComponentType<HandRunDownloadInstaller> handRunDownloadInstallerType;

namespace {

using namespace testing;
using WindowType = LoadingLevelWindow::WindowType;
using PackType = LoadingPackWindow::LevelPackType;

class LoadingWindowsTest : public Testing::LevelWindowTest {
protected:
    static LoadingLevelWindow& Loading() { return Get<WindowManager>().GetWindow<LoadingLevelWindow>(); }
    // Looks at the part's own active flag, so the answer does not depend on whether the window
    // around it is showing.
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
    // The card is closed before the state changes, so that its next showing comes from the game
    // and not from the call above.
    Get<WindowManager>().Hide<LoadingLevelWindow>();
    StepSeconds(1);

    // A random replay is a challenge; the card stays over the scene switch and goes once the boosters are staged.
    Get<ISaveManager>().GetActiveStorage().SetTypeLevel(ELevelType::Random);
    Get<GameManager>().ChangeState(GameState::LevelLoading);
    // No frame has been stepped since the state change, so the card is up from the very start of
    // the loading.
    EXPECT_TRUE(Loading().IsShowing());
    EXPECT_TRUE(IsSkinShown("Challenge"));
    EXPECT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::BoosterApplying; }, 20));
    StepSeconds(1);
    EXPECT_FALSE(Loading().IsShowing());
}

TEST_F(LoadingWindowsTest, TheWayBackFromALevelToTheMenuIsCoveredByTheSimpleCard) {
    PlayLevel(0);
    EXPECT_FALSE(Loading().IsShowing());
    // The card is checked right after this call, before a frame can show the scene switch
    // uncovered.
    Get<GameManager>().ChangeState(GameState::Menu);
    EXPECT_TRUE(Loading().IsShowing());
    EXPECT_TRUE(IsSkinShown("Simple"));
}

class LoadingPackWindowTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        // The pack window lives in this scene's menu, which is loaded once the project is up and
        // the main menu has settled.
        Scenes::Load("pack_window_menu");
        Step();
    }

    // The manager is fetched through the mirror on each call, so no reference is kept from a scene
    // that has gone.
    static MenuWindowManager& Menu() { return *Get<MenuWindowManagerMirror>().GetManager(); }
    static LoadingPackWindow& Window() { return Menu().GetWindow<LoadingPackWindow>(); }
    static size_t QueuedDialogs() {
        return static_cast<size_t>(std::ranges::count_if(Get<WindowQueueManager>().WindowQueue(), [](const auto& data) {
            // The queue can hold other windows as well, so the cast picks out the dialogs that
            // carry a message.
            return dynamic_cast<GenericDialogWindow*>(data.Window.Get()) != nullptr;
        }));
    }
};

TEST_F(LoadingPackWindowTest, WithNoDownloadItClosesAtOnceAndAnnouncesItsShowing) {
    // Recording begins before the window is shown, or the Start signal would be missed.
    const auto& signals = Record<LoadingPackSignal>();
    Menu().Show<LoadingPackWindow>();
    // With no arguments the window falls back to -1 for the level and Other for the family.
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
    // The single dialog comes from the second showing, as the count was still zero after the
    // first.
    EXPECT_EQ(QueuedDialogs(), 1U);
}

TEST_F(LoadingPackWindowTest, TheLevelFamilyNamesThePacksToCheckUnlessTheCallerNamesThem) {
    // The arguments are the level, the family and, in the last case, the packs to check. Line and
    // challenge levels lead to the Simple packs and event levels to Strike5, while Halloween given
    // by the caller overrides the Strike5 of its family.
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
        // Gives the window time to check and close before it is shown for the next case.
        StepSeconds(1);
    }
}

/// The window over a download that runs as the test says.
class LoadingPackDownloadTest : public Testing::GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
        // The menu scene of the pack window's tests, with the hand-run download in place of the packs.
        const auto build = [](SceneObject* parent) -> SceneObject& {
            SceneObject& root = Assets::Load<SceneAsset>("pack_window_menu")->Build(parent);
            // The installer is added while the scene is being built, so its bindings are in place
            // when the scene's container is put together.
            ComponentKind::Find("HandRunDownloadInstaller")->AddTo(*root.Find("Installers"));
            return root;
        };
        Scenes::Load("pack_window_download", build);
        Step();
    }

    static MenuWindowManager& Menu() { return *Get<MenuWindowManagerMirror>().GetManager(); }
    static LoadingPackWindow& Window() { return Menu().GetWindow<LoadingPackWindow>(); }
    static HandRunDownload& Download() { return Get<HandRunDownload>(); }
    static std::string ProgressText() {
        return Window().Object().Find("Window/Progress")->RequireComponent<Engine::Text>().GetText();
    }
    static std::vector<std::string> QueuedErrors() {
        std::vector<std::string> errors;
        for (const WindowData& data : Get<WindowQueueManager>().WindowQueue()) {
            if (dynamic_cast<GenericDialogWindow*>(data.Window.Get()) != nullptr) {
                // The text is read from the dialog's first argument; any_cast throws if that
                // argument is of another type. The tests compare it with localization keys, not
                // with translated text.
                errors.push_back(std::any_cast<GenericDialogWindow::WindowParams>(data.Args[0]).DescriptionText);
            }
        }
        return errors;
    }
};

TEST_F(LoadingPackDownloadTest, ShowsTheMegabytesAsTheyComeAndReportsHowFarTheDownloadWasWhenClosed) {
    // The download has to be running before the window is shown, since a window that finds none
    // closes at once.
    Download().IsLoading = true;
    Download().SizeInMegabytes = 12.5f;
    Download().Progress = 0.26f;
    Menu().Show<LoadingPackWindow>({3, PackType::LineLevels});
    StepSeconds(0.6);
    // The amount loaded is the share of the total: 0.26 of 12.5 is 3.25, written as 3.3.
    EXPECT_EQ(ProgressText(), "3.3Mb/12.5Mb");
    EXPECT_FLOAT_EQ(Window().Object().Find("Window/Bar/Fill")->RequireComponent<Engine::Image>().GetFillAmount(),
                    0.26f);
    ForEachShapeAndLanguage("loading_pack", [&](int width, int) {
        EXPECT_TRUE(Ui::IsVisible(*Window().Object().Find("Window/Ok"))) << width;
        EXPECT_TRUE(Ui::IsVisible(*Window().Object().Find("Window/Progress"))) << width;
    });

    // Recording starts after the window has opened, so its Start signal is not among those counted
    // below.
    const auto& signals = Record<LoadingPackSignal>();
    Window().OnOkClick();
    StepSeconds(1);
    EXPECT_FALSE(Window().IsShowing());
    ASSERT_EQ(signals.size(), 1U);
    EXPECT_EQ(signals[0].State, LevelPackState::End);
    // The closing event gives the progress as a percentage with one decimal, so 0.26 becomes
    // "26.0". The download was still running when the window closed.
    EXPECT_THAT(Download().Events, ElementsAre("opened LineLevels levelpack3", "closed 26.0 LineLevels levelpack3"));
}

TEST_F(LoadingPackDownloadTest, ADownloadErrorIsToldAlsoAfterOkHasClosedTheWindow) {
    Download().IsLoading = true;
    Download().SizeInMegabytes = 8;
    Menu().Show<LoadingPackWindow>({3, PackType::LineLevels});
    StepSeconds(0.6);
    // IsLoading stays true here, so it is the error and not the end of the download that closes
    // the window.
    Bus().Fire<SpaceErrorSignal>();
    StepSeconds(1);
    EXPECT_FALSE(Window().IsShowing());
    // The free-space check of the content services hears it too, and the player reads of it once.
    EXPECT_THAT(QueuedErrors(), ElementsAre("ui.common.error.no_free_space"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No free space")));
    // Empties the queue, so the checks that follow do not meet the dialog of this error again.
    Get<WindowManager>().HideAll();

    Menu().Show<LoadingPackWindow>({3, PackType::LineLevels});
    StepSeconds(0.6);
    // The download goes on after this click, so the closed window still has to pass on an error
    // that comes later.
    Window().OnOkClick();
    StepSeconds(1);
    Bus().Fire<NetworkErrorSignal>();
    EXPECT_THAT(QueuedErrors(), Contains("ui.common.error.server"));
    Get<WindowManager>().HideAll();

    // The download ends with its pack: the window closes by itself, with nothing to tell.
    Download().IsPackLoaded = true;
    Menu().Show<LoadingPackWindow>({3, PackType::LineLevels});
    StepSeconds(0.6);
    // The pack was marked as loaded before the window opened, so when the download stops the check
    // finds it and queues no dialog.
    Download().IsLoading = false;
    StepSeconds(1);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_THAT(QueuedErrors(), IsEmpty());

    // A download that the window was never shown over was refused by its caller, which has told the player.
    Bus().Fire<NetworkErrorSignal>();
    // The last showing ended with its download, so the window no longer reports errors, unlike
    // after the OK click above.
    EXPECT_THAT(QueuedErrors(), Not(Contains("ui.common.error.server")));
}

// FormatProgress is called on the class itself, so this test needs neither a level nor a window.
TEST(LoadingPackWindowProgress, ShowsOneDecimalOfBothAmountsOnceTheTotalIsKnown) {
    // 3.25 lies exactly between two decimals and is rounded up to 3.3, not to the even 3.2.
    EXPECT_EQ(LoadingPackWindow::FormatProgress(3.25f, 12.5f), "3.3Mb/12.5Mb");
    EXPECT_EQ(LoadingPackWindow::FormatProgress(0, 0.1f), "0.0Mb/0.1Mb");
    // A total of 0.1 is enough to show the text, while 0.09 counts as not known yet and gives an
    // empty one.
    EXPECT_EQ(LoadingPackWindow::FormatProgress(0, 0.09f), "");
}

}  // namespace
}  // namespace Game
