/*
 * Follows developer mode from its starting value, set by the build's version type, through each
 * later switch, and checks that objects, toggles and command buttons keep in step with it. The
 * mode signal runs both ways: the manager takes its flag from it, and the on-screen switch fires
 * it. Most tests start recording signals before creating an object, because a switch announces
 * itself as soon as it starts.
 */
#include "devtools/mode/dev_mode_manager.h"

#include "core/context/configs.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/assets/templates/template.h"
#include "engine/data/enum.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/toggle.h"
#include "tests/app/game_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class DevModeManagerTest : public GameTest {
protected:
    // The version type has to be written before the installers run, since the manager takes its
    // starting mode from it. Call this once per run of the app; a test that needs another type
    // restarts first.
    DevModeManager& Manager(GameVersionType type) {
        Configs::Edit().Version.VersionType = type;
        return LoadInstallers({"VersionManagerInstaller", "DevModeManagerInstaller"}).Resolve<DevModeManager>();
    }
};

TEST_F(DevModeManagerTest, IsOnOnlyInQaBuilds) {
    for (const auto& [type, isOn] : {std::pair{GameVersionType::QA, true}, std::pair{GameVersionType::Prod, false},
                                     std::pair{GameVersionType::Stage, false}}) {
        // The streamed name tells which version type failed.
        EXPECT_EQ(Manager(type).DevModeFlag, isOn) << Engine::EnumName(type);
        Restart();
    }
}

TEST_F(DevModeManagerTest, FollowsEverySwitch) {
    DevModeManager& manager = Manager(GameVersionType::Prod);

    Bus().Fire(DevModeChangedSignal{true});

    EXPECT_TRUE(manager.DevModeFlag);
    // Even in a production build the switcher is offered once the mode has been turned on, so it
    // can be turned off again.
    EXPECT_TRUE(manager.IsShowDevModeSwitcher());
}

TEST_F(DevModeManagerTest, DeveloperObjectsAndTheSwitchFollowTheMode) {
    DevModeManager& manager = Manager(GameVersionType::Prod);
    const auto& changes = Record<DevModeChangedSignal>();
    SceneObject& tools = GetContainer().Instantiate(Asset<Template>("dev_mode_tests/tools"));
    SceneObject& devOnly = *tools.Find("DevOnly");
    Toggle& toggle = tools.Find("Switcher")->RequireComponent<Toggle>();
    // Gives the new objects a frame to start, in which they take up the current mode; before it
    // the checks below would read the template's own state.
    Step();

    EXPECT_FALSE(devOnly.IsActiveSelf());
    EXPECT_FALSE(toggle.IsOn());
    // Only the toggle is touched, so the changes to the manager and the object must both come
    // through the signal.
    toggle.SetOn(true);

    EXPECT_TRUE(manager.DevModeFlag);
    EXPECT_TRUE(devOnly.IsActiveSelf());
    // The switch announces its state as it is made, which changes nothing.
    EXPECT_THAT(changes,
                ElementsAre(Field(&DevModeChangedSignal::Flag, false), Field(&DevModeChangedSignal::Flag, true)));
}

TEST_F(DevModeManagerTest, AHiddenSwitchStillAnnouncesTheMode) {
    Manager(GameVersionType::QA);
    // Recording begins after the manager is loaded, so the single signal expected comes from the
    // hidden switch.
    const auto& changes = Record<DevModeChangedSignal>();

    GetContainer().Instantiate(Asset<Template>("dev_mode_tests/hidden_switcher"));
    Step();

    EXPECT_THAT(changes, ElementsAre(Field(&DevModeChangedSignal::Flag, true)));
}

TEST_F(DevModeManagerTest, ACommandButtonShowsInDeveloperModeAndSendsItselfWithItsCommand) {
    LoadProject();
    // Switched off explicitly, so the button's starting state does not depend on the version type
    // the project was loaded with.
    Bus().Fire(DevModeChangedSignal{false});
    const auto& commands = Record<DevModeCommandSignal>();
    SceneObject& button = *GetContainer().Instantiate(Asset<Template>("dev_mode_tests/command_button")).Find("Hide");
    Step();
    EXPECT_FALSE(button.IsActiveSelf());

    Bus().Fire(DevModeChangedSignal{true});
    ASSERT_TRUE(button.IsActiveSelf());
    button.RequireComponent<UIButton2022>().onClick.Invoke();

    // These assertions guard the index and the optional that are read after them.
    ASSERT_THAT(commands, SizeIs(1));
    EXPECT_EQ(commands[0].Command, ECommand::HideUI);
    ASSERT_TRUE(commands[0].Args.has_value());
    // The cast must name the exact type stored, a plain pointer to the scene object; any other
    // type, even a pointer to const, throws.
    EXPECT_EQ(std::any_cast<SceneObject*>(commands[0].Args->at(0)), &button);
}

}  // namespace
}  // namespace Game
