#include "config/version/groups.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using PackGeometryTest = Testing::GameTest;

TEST_F(PackGeometryTest, TheMainLinePacksHoldEveryLevelOfEachGroup) {
    LoadProject();
    const int levelsInPacks = GetContainer().Resolve<int>("CountPack") * GetContainer().Resolve<int>("LengthPack");
    for (const GameLevelGroup group : EnumValues<GameLevelGroup>()) {
        Get<ISaveManager>().GetActiveStorage().SetLevelGroup(group);
        Bus().Fire<LevelGroupChangedSignal>();
        EXPECT_LE(Get<GameManager>().GetGameSettings().MaxLevel, levelsInPacks) << EnumName(group);
    }
    EXPECT_EQ(GetContainer().Resolve<int>("HalloweenCountPack"), 1);
    EXPECT_EQ(GetContainer().Resolve<int>("Strike5CountPack"), 0);
}

}  // namespace
}  // namespace Game
