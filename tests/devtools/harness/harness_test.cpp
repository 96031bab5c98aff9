/*
 * Checks the tools that the other tests and automatic play rely on: a ready-made path graph, a
 * settings provider, a container with chosen services left out, a deliberate crash, a scripted
 * pointer and a simulation that plays by itself. The first few need at most a project or a bare
 * scene, while the last test runs in a real level. There the simulation decides on a tap and the
 * pointer delivers it, so the two must be ticked in that order.
 */
#include <gmock/gmock.h>

#include "content/levels/level_settings_lookup.h"
#include "devtools/harness/custom_crashlytics_helper.h"
#include "devtools/harness/game_simulation_controller.h"
#include "devtools/harness/test_context_installer.h"
#include "devtools/harness/test_input_manager.h"
#include "devtools/harness/test_level_settings_provider.h"
#include "devtools/harness/test_path_utils.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "level/goals/goal_manager.h"
#include "level/settings/level_settings.h"
#include "level/states/game_manager.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "map/input/input_signals.h"
#include "map/paths/path.h"
#include "map/paths/path_graph.h"
#include "map/paths/way_point.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_manager.h"
#include "tests/app/game_test.h"
#include "tests/level/authoring/level_test.h"
#include "tests/map/level_scene.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/fail/fail_window.h"

namespace Game {
namespace {

using namespace testing;
using Status = Path::EPathStatus;

class HarnessTest : public Testing::GameTest {};

TEST_F(HarnessTest, TheTestGraphBlocksEveryRouteToItsEndAndLeavesOnePointAlone) {
    LoadInstallers({});
    std::vector<WayPoint*> points;
    Testing::LoadLevelScene({"PathServiceInstaller"},
                            [&points](SceneObject& root) { points = TestPathUtils::GetTestWayPoints(&root); });
    ASSERT_THAT(points, SizeIs(8));
    // Comparing vectors fixes the order of the links as well as their members, so adding the same
    // links in another order fails here.
    EXPECT_EQ(points[4]->ConnectedWayPoints, (std::vector<WayPoint*>{points[3], points[2], points[5]}));

    auto& graph = Get<PathGraph>();
    // The blockers are plain objects, without a state of their own.
    EXPECT_EQ(graph.SearchPathFull(0, 5, false)->PathStatus, Status::Blocked);
    // Point 3 is reachable from the same start, which shows that the blocked result above comes
    // from the way to the end and not from the start.
    EXPECT_EQ(graph.SearchPathFull(0, 3, false)->PathStatus, Status::Ok);
    for (const int from : {0, 3, 6}) {
        // The exact status is left open: the isolated point must not be reached, however the
        // search reports it. The streamed start index tells which pass of the loop failed.
        EXPECT_NE(graph.SearchPathFull(from, 7, false)->PathStatus, Status::Ok) << from;
    }
}

TEST(TestLevelSettingsProviderTest, HandsEveryKindOfLevelTheGivenSettingsOnlyOnceGiven) {
    TestLevelSettingsProvider provider;
    // Returns what the callback received. It works because the provider calls back before
    // returning; a late callback would write to a local that is gone.
    const auto ask = [&provider] {
        const LevelSettings* given = nullptr;
        provider.GetStrikeLevelSettings(3, GameLevelGroup::B,
                                        [&given](const LevelSettings* settings) { given = settings; });
        return given;
    };
    // The lambda itself is passed, not its result, since the matcher has to make the call in order
    // to catch the exception.
    EXPECT_THAT(ask, Throws<std::logic_error>());
    LevelSettings settings;
    settings.VisibleResourceTypes = {EResourceType::Wood};
    provider.SetProvidedLevelSettings(settings);
    ASSERT_NE(ask(), nullptr);
    EXPECT_EQ(ask()->VisibleResourceTypes, settings.VisibleResourceTypes);
}

TEST_F(HarnessTest, TheTestContextHoldsTheLevelsServicesLessTheExcludedAndTheGivenSettings) {
    LoadProject();
    SceneObject& host = SceneObject::CreateDormant("TestContext");
    DiContainer level(Scenes::GetProjectContainer(), &host);
    TestContextInstaller::InstallContext(level, {"TimeManagerInstaller"});
    const std::string record = LevelSettingsLookup::GetKey("", 1, GameLevelGroup::A);
    // Rebinding comes after the install, as it replaces the settings provider in a container that
    // is already filled.
    TestContextInstaller::RebindLevelSettingsTo(level, record);

    EXPECT_NE(level.TryResolve<GoalManager>(), nullptr);
    // TryResolve gives null for a service that is not bound, so the excluded installer shows up as
    // a null result while the goal manager is still found.
    EXPECT_EQ(level.TryResolve<TimeManager>(), nullptr);
    const LevelSettings* given = nullptr;
    level.Resolve<ILevelSettingsProvider>().GetLevelSettings(
        0, GameLevelGroup::A, [&given](const LevelSettings* settings) { given = settings; });
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->GoalDefinitions, Engine::Assets::Load<LevelSettings>(record)->GoalDefinitions);
}

TEST(CustomCrashlyticsHelperDeathTest, TheTestCrashEndsTheRunAndSaysWhatItIs) {
    // In this style the child process runs the test binary afresh up to the crash instead of
    // carrying on from a fork, which is sound when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CustomCrashlyticsHelper::ForceCrash(), "This is a test crash, ignore.");
}

class SimulationTest : public Testing::LevelTest {};

TEST_F(SimulationTest, TheHarnessPointerFiltersAndHoldsAndTheSimulationTapsTheFirstObjectWorthIt) {
    PlayLevel(0);
    const std::shared_ptr<TestInputManager> input = GetContainer().Create<TestInputManager>();
    input->Initialize();
    EXPECT_TRUE(input->IsObjectAllowed(Object("stump")));
    input->SetFilters({&Object("woodpile")});
    EXPECT_FALSE(input->IsObjectAllowed(Object("stump")));
    EXPECT_TRUE(input->IsObjectAllowed(Object("woodpile")));
    // An empty filter list lifts the restriction, so the presses below are not limited to the
    // woodpile.
    input->SetFilters({});

    (void)input->Click(0.5f, Object("stump").GetPosition());
    // The press is asked to last 0.5 s. One step later it is still down, and after a further 0.6 s
    // it has been let go.
    Step();
    EXPECT_TRUE(input->IsPointerDown());
    StepSeconds(0.6);
    EXPECT_FALSE(input->IsPointerDown());

    GameSimulationController simulation(*input, Get<GameManager>(), Bus(), Get<GameWindowManager>());
    // The simulation is built by hand, so it is given the level's container before its first tick.
    simulation.InjectSceneContext(GetContainer());
    const auto& downs = Record<InputDownSignal>();
    const auto tapOnce = [&]() -> std::string {
        // The count before the ticks tells a new press from an old one; without it, a tick that
        // does nothing would report the previous target again.
        const size_t before = downs.size();
        simulation.Tick();
        input->Tick();
        if (downs.size() == before || downs.back().Target == nullptr) {
            return "";
        }
        // The object pressed may be a child of the one that holds the controller, so the search
        // goes up through the parents.
        auto* tapped = downs.back().Target->GetComponentInParent<StateController>();
        return tapped ? tapped->GetSceneObject()->GetName() : "";
    };
    // The bush grows food, worth a tap until the stock holds more than 100 of it.
    auto& stock = Get<IResourceManager>();
    // Tops the food up to exactly 100: with 12 in stock, 88 are pushed. As 100 is not more than
    // 100, the bush is still worth a tap, and the single unit pushed next tips it over.
    stock.Push({{100 - stock.GetResourceCount(EResourceType::Food), EResourceType::Food}});
    EXPECT_EQ(tapOnce(), "berry_bush");
    stock.Push({{1, EResourceType::Food}});
    const std::string withPlenty = tapOnce();
    EXPECT_THAT(withPlenty, AllOf(Not(IsEmpty()), Ne("berry_bush")));
    EXPECT_FALSE(simulation.IsSimulationFinished());

    // With the only worker sent off, nothing else can take work now.
    StepSeconds(0.5);
    EXPECT_EQ(tapOnce(), "");

    // When the time runs out, the level goes on for 15 s more, without the fail window.
    const auto& extraTimes = Record<IncreaseLevelTimeSignal>();
    Bus().Fire(TimeoutSignal{});
    StepSeconds(1);
    // Asserted before front() is called, which is undefined on an empty list.
    ASSERT_THAT(extraTimes, SizeIs(1));
    EXPECT_EQ(extraTimes.front().Value, 15);
    EXPECT_FALSE(Get<GameWindowManager>().IsShowingWindow<FailWindow>());
}

}  // namespace
}  // namespace Game
