/*
 * Checks how heights map to sub-levels and what a switch does to the objects, the camera and the
 * listeners. Sub-levels are bands 18 units high, stacked downwards from Main, whose middle lies at
 * 0. The band tests call static functions and need no project. The others load a level, switch
 * with SetSubLevel and read back signals, active flags and the camera position.
 */
#include "level/sublevels/sub_level_manager.h"

#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "level/sublevels/sub_level_signals.h"
#include "map/cameras/i_main_camera.h"
#include "tests/app/game_test.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

// Main reaches down to -9, SubDown0 to -27 and SubDown1 to -45. The edge itself still belongs to
// the upper band: -27 gives SubDown0 and -27.5 gives SubDown1. SubDown5 starts below -99 and has
// no lower end, so it takes -500 too.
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
    // SubDown1 spans -27 to -45, and the middle of that is -36.
    EXPECT_EQ(SubLevelManager::GetCameraPosition(ESubLevelType::SubDown1), (Vector2{0, -36}));
    // A value outside the enum's sub-levels falls back to the middle of Main.
    EXPECT_EQ(SubLevelManager::GetCameraPosition(static_cast<ESubLevelType>(9)), (Vector2{0, 0}));
    EXPECT_EQ(SubLevelManager::GetCameraPositionStatic(ESubLevelType::SubDown5), (Vector3{0, -108, -10000}));
}

struct SubLevelManagerTest : Testing::GameTest {
    void SetUp() override {
        LoadProject();
        // The start-up goes on in real time; its scene switches must be over before the test's own scene.
        SettleInTheMenu();
        // The sub-level manager belongs to the level scope, so the scene has to be there before a
        // test asks for it.
        Scenes::Load("level", Asset<Template>("scopes/level"));
    }
};

TEST_F(SubLevelManagerTest, ALevelStartsOnTheMainSubLevel) {
    SubLevelManager& subLevels = Get<SubLevelManager>();
    const auto& changes = Record<SubLevelChangedSignal>();
    subLevels.SetSubLevel(ESubLevelType::SubDown2);

    // Entering this state takes back the SubDown2 chosen above, so two changes are announced, the
    // second one to Main.
    Get<GameManager>().ChangeState(GameState::BoosterApplying);

    EXPECT_EQ(subLevels.GetSubLevelType(), ESubLevelType::Main);
    EXPECT_THAT(changes, ElementsAre(Field(&SubLevelChangedSignal::SubLevelType, ESubLevelType::SubDown2),
                                     Field(&SubLevelChangedSignal::SubLevelType, ESubLevelType::Main)));
    EXPECT_TRUE(HasLogged("new sub level SubDown2"));
}

/// The first level, with one object moved a sub-level down, as a deep map would hold it.
struct SubLevelSwitchTest : Testing::LevelTest {
    void SetUp() override { PlayLevel(0); }

    static StateController& Controller(const std::string& name) {
        return Object(name).RequireComponent<StateController>();
    }
};

TEST_F(SubLevelSwitchTest, ASwitchShowsTheObjectsBelowAndKeepsThoseThatAGoalCountsOrThatStay) {
    SubLevelManager& subLevels = Get<SubLevelManager>();
    StateController& below = Controller("berry_bush");
    // -30 lies between -27 and -45, which puts the bush on SubDown1. It is registered after the
    // move, with its new height.
    below.Object().SetPosition({0, -30, 0});
    subLevels.Register(below);
    // The storehouse stays on the main sub-level; this flag alone keeps it in sight after the
    // switch.
    Controller("storehouse").IsIgnoreDeactiveOnSubLevel = true;

    subLevels.SetSubLevel(ESubLevelType::SubDown1);
    EXPECT_TRUE(below.Object().IsActiveSelf());
    EXPECT_FALSE(Object("woodpile").IsActiveSelf()) << "an object of the main sub-level stayed in sight";
    EXPECT_TRUE(Object("stump").IsActiveSelf()) << "the stump is one of the level's goals";
    EXPECT_TRUE(Object("storehouse").IsActiveSelf());
    Step();
    EXPECT_EQ(Get<IMainCamera>().GetPosition().XY(), (Vector2{0, -36}));

    subLevels.SetSubLevel(ESubLevelType::Main);
    EXPECT_TRUE(Object("woodpile").IsActiveSelf());
    EXPECT_FALSE(below.Object().IsActiveSelf());
    EXPECT_EQ(Get<IMainCamera>().GetPosition().XY(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace Game
