#include "level/sublevels/sub_level_manager.h"

#include "engine/assets/templates/template.h"
#include "engine/scene/scenes.h"
#include "level/states/game_manager.h"
#include "level/sublevels/sub_level_signals.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;

TEST(SubLevelManagerBands, ABoundaryBelongsToTheSubLevelAbove) {
    const std::vector<std::pair<float, ESubLevelType>> cases{
        {40, ESubLevelType::Main},       {-9, ESubLevelType::Main},         {-9.01f, ESubLevelType::SubDown0},
        {-27, ESubLevelType::SubDown0},  {-27.5f, ESubLevelType::SubDown1}, {-99, ESubLevelType::SubDown4},
        {-100, ESubLevelType::SubDown5}, {-500, ESubLevelType::SubDown5},
    };
    for (const auto& [y, expected] : cases) {
        EXPECT_EQ(SubLevelManager::GetSubLevelTypeForObject(3, y), expected) << y;
    }
}

TEST(SubLevelManagerBands, TheCameraLooksAtTheMiddleOfItsSubLevel) {
    EXPECT_EQ(SubLevelManager::GetCameraPosition(ESubLevelType::Main), (Vector2{0, 0}));
    EXPECT_EQ(SubLevelManager::GetCameraPosition(ESubLevelType::SubDown1), (Vector2{0, -36}));
    EXPECT_EQ(SubLevelManager::GetCameraPosition(static_cast<ESubLevelType>(9)), (Vector2{0, 0}));
    EXPECT_EQ(SubLevelManager::GetCameraPositionStatic(ESubLevelType::SubDown5), (Vector3{0, -108, -10000}));
}

struct SubLevelManagerTest : Testing::GameTest {
    void SetUp() override {
        LoadProject();
        // The start-up goes on in real time; its scene switches must be over before the test's own scene.
        SettleInTheMenu();
        Scenes::Load("level", Asset<Template>("scopes/level"));
    }
};

TEST_F(SubLevelManagerTest, ALevelStartsOnTheMainSubLevel) {
    SubLevelManager& subLevels = Get<SubLevelManager>();
    const auto& changes = Record<SubLevelChangedSignal>();
    subLevels.SetSubLevel(ESubLevelType::SubDown2);

    Get<GameManager>().ChangeState(GameState::BoosterApplying);

    EXPECT_EQ(subLevels.GetSubLevelType(), ESubLevelType::Main);
    EXPECT_THAT(changes, ElementsAre(Field(&SubLevelChangedSignal::SubLevelType, ESubLevelType::SubDown2),
                                     Field(&SubLevelChangedSignal::SubLevelType, ESubLevelType::Main)));
    EXPECT_TRUE(HasLogged("new sub level SubDown2"));
}

}  // namespace
}  // namespace Game
