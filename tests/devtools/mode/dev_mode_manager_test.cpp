#include "devtools/mode/dev_mode_manager.h"

#include "core/context/configs.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/data/enum.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class DevModeManagerTest : public GameTest {
protected:
    DevModeManager& Manager(GameVersionType type) {
        Configs::Edit().Version.VersionType = type;
        return LoadInstallers({"VersionManagerInstaller", "DevModeManagerInstaller"}).Resolve<DevModeManager>();
    }
};

TEST_F(DevModeManagerTest, IsOnOnlyInQaBuilds) {
    for (const auto& [type, isOn] : {std::pair{GameVersionType::QA, true}, std::pair{GameVersionType::Prod, false},
                                     std::pair{GameVersionType::Stage, false}}) {
        EXPECT_EQ(Manager(type).DevModeFlag, isOn) << Engine::EnumName(type);
        Restart();
    }
}

TEST_F(DevModeManagerTest, FollowsEverySwitch) {
    DevModeManager& manager = Manager(GameVersionType::Prod);

    Bus().Fire(DevModeChangedSignal{true});

    EXPECT_TRUE(manager.DevModeFlag);
    EXPECT_TRUE(manager.IsShowDevModeSwitcher());
}

}  // namespace
}  // namespace Game
