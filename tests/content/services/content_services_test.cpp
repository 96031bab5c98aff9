/*
 * Covers the small services around content: the check for free room, ini settings, the guard that
 * holds assets, and the stub scene that leads to the menu. Each test loads the installers it needs
 * and sets device or config values through overrides, so that the answers do not depend on the
 * machine. Results are read from the services, the log and the collected errors.
 */
#include "content/services/configuration_manager.h"
#include "content/services/free_space_manager.h"
#include "content/services/resource_guard.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "level/states/game_manager.h"
#include "tests/content/content_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;

constexpr int64_t Megabyte = int64_t{1} << 20;

class ContentServicesTest : public Testing::ContentTest {
protected:
    static FreeSpaceManager& Space() { return Get<FreeSpaceManager>(); }
    static GenericDialogWindow& Dialog() { return Get<WindowManager>().GetWindow<GenericDialogWindow>(); }
};

// The results fit amounts cut down to whole megabytes and compared strictly. One byte less than 11
// megabytes counts as 10, and 10 is not more than the 10 needed. At 11 both questions are answered
// with yes.
TEST_F(ContentServicesTest, ADownloadNeedsMoreRoomThanTheDeviceHasAndADeviceThatDoesNotTellHasRoom) {
    Load({"NetworkManagerInstaller"});
    const std::tuple<std::optional<int64_t>, bool, bool> cases[] = {
        {10 * Megabyte, false, false},
        {11 * Megabyte - 1, false, false},
        {11 * Megabyte, true, true},
        {std::nullopt, true, true},
    };
    for (const auto& [free, hasFreeSpace, fitsTenMegabytes] : cases) {
        // An empty value stands for a device that does not tell its free room. It counts as having
        // enough, so that downloads are not blocked there.
        Device::OverrideFreeBytes(free);
        EXPECT_EQ(Space().HasFreeSpace(), hasFreeSpace) << free.value_or(-1);
        EXPECT_EQ(Space().IsEnoughSpace(10 * Megabyte), fitsTenMegabytes) << free.value_or(-1);
    }
    Device::OverrideFreeBytes(10 * Megabyte);
    // One byte less than 10 megabytes counts as 9, so the 10 that are free suffice, though the
    // full 10 were refused above.
    EXPECT_TRUE(Space().IsEnoughSpace(10 * Megabyte - 1));
    EXPECT_TRUE(HasLogged("FreeSpaceManager: Need space: 10 mb, available space: 10 mb"));
}

TEST_F(ContentServicesTest, DesktopBuildsNeverMeasure) {
    Configs::Edit().IsSteam = true;
    // No room at all, and still both answers are yes: the value is not looked at on these builds.
    Device::OverrideFreeBytes(0);
    Load({"NetworkManagerInstaller"});
    EXPECT_TRUE(Space().HasFreeSpace());
    EXPECT_TRUE(Space().IsEnoughSpace(Megabyte * 1000));
    EXPECT_TRUE(HasLogged("FreeSpaceManager: Can't access to available space."));
    EXPECT_FALSE(HasLogged("Available free space"));
}

TEST_F(ContentServicesTest, WantOfRoomIsShownOnlyInTheMenu) {
    Load({"NetworkManagerInstaller"});
    // Fired before the game has reached the menu. The error is logged but the dialog is not kept
    // for later: it stays hidden although the menu is reached within the second that follows.
    Bus().Fire(SpaceErrorSignal{});
    StepSeconds(1);
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FreeSpaceManager: No free space on device")));

    // The second signal differs from the first only in this state, so it is checked before firing.
    ASSERT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);
    Bus().Fire(SpaceErrorSignal{});
    StepSeconds(0.5);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_THAT(Dialog().Object().Find("Window/Description")->RequireComponent<Engine::Text>().GetText(),
                HasSubstr("not enough room"));
    // The earlier errors were taken out above, so this one belongs to the second signal.
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(ContentServicesTest, IniFilesAreLoadedOnceAndOnlyLoadedOnesAnswer) {
    const std::filesystem::path folder = DataFolder.Path() / "ini";
    Engine::WriteFile(folder / "tuning.ini", "[workers]\nspeed = 3\n");
    Engine::WriteFile(folder / "extra.ini", "[a]\nb = c\n");
    // Files are named without their extension, both here and in the calls below. Only `tuning` is
    // loaded at the start.
    const std::string settings =
        Json::Object({{"BasePath", folder.string()}, {"AutoLoad", Json::Array({"tuning"})}}).ToString();
    Load({"ConfigurationManagerInstaller"}, {{"ConfigurationManagerInstaller", settings}});
    ConfigurationManager& configuration = Get<ConfigurationManager>();

    EXPECT_EQ(configuration.GetValue("tuning", "workers", "speed"), "3");
    // An unknown key in a loaded file gives an empty text, while a file that was not loaded
    // throws, even though `extra.ini` lies in the folder.
    EXPECT_EQ(configuration.GetValue("tuning", "workers", "missing"), "");
    EXPECT_THROW(configuration.GetValue("extra", "a", "b"), IniFileNotLoadedException);

    // The file changes on disk, but loading it again does nothing: the value stays 3 and does not
    // become 5. `extra` is loaded here for the first time and answers from then on.
    Engine::WriteFile(folder / "tuning.ini", "[workers]\nspeed = 5\n");
    configuration.LoadFile("tuning");
    configuration.LoadFile("extra");
    EXPECT_EQ(configuration.GetValue("tuning", "workers", "speed"), "3");
    EXPECT_EQ(configuration.GetSection("extra", "a").GetText("b"), "c");
}

TEST_F(ContentServicesTest, TheGuardHoldsEachAssetOnceForTheWholeRun) {
    Load({"ResourceGuardInstaller"});
    Step();
    ResourceGuard& guard = Get<ResourceGuard>();
    const Asset<Sprite> panel("ui/panel");
    const Asset<Sprite> ribbon("ui/ribbon");

    guard.AddReference(panel);
    // Another handle with the same key counts as the same asset, so two adds leave one entry.
    guard.AddReference(Asset<Sprite>("ui/panel"));
    guard.AddReference(ribbon);
    // Removing an asset that was never added changes nothing.
    guard.RemoveReference(Asset<Sprite>("ui/button_green"));
    ASSERT_EQ(guard.ReferencedObjects.size(), 2);
    // Adds are not counted: `ui/panel` was added twice, and one removal lets it go.
    guard.RemoveReference(panel);
    ASSERT_EQ(guard.ReferencedObjects.size(), 1);
    EXPECT_EQ(guard.ReferencedObjects[0].GetKey(), "ui/ribbon");
    // Without a parent, no other object takes the guard along when it is destroyed.
    EXPECT_EQ(guard.Object().GetParent(), nullptr);
}

TEST_F(ContentServicesTest, AStubSceneGoesStraightToTheMenu) {
    Load({});
    StepSeconds(1);
    // Leaves the menu first, since otherwise the final state would prove nothing. `Empty` as the
    // previous state then shows that no other state came between.
    Get<GameManager>().ChangeState(GameState::Empty);
    Scenes::Load("stub_tests");
    Step();
    EXPECT_TRUE(HasLogged("StubManager: Started StubManager"));
    EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Menu);
    EXPECT_EQ(Get<GameManager>().GetPreviousState(), GameState::Empty);
}

}  // namespace
}  // namespace Game
