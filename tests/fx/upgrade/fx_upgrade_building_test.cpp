/*
 * Follows the show of an upgraded building along its timeline: an icon swells and flies to the
 * building, then a bar runs while the building jumps in dust, and the callback comes last. The
 * show is started directly in two tests and by a real upgrade in the third. Signals, pools and the
 * callback count tell which phase it is in.
 */
#include "fx/upgrade/fx_upgrade_building.h"

#include "core/routines/async_manager.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/scene/scenes.h"
#include "fx/drops/fx_droppable_resource.h"
#include "fx/dust/fx_dust.h"
#include "fx/dust/fx_dust_manager.h"
#include "map/buildings/building.h"
#include "map/buildings/i_building_manager.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "meta/boosters/upgrade_building_signal.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"

namespace Game {
namespace {

using namespace testing;

class FXUpgradeBuildingTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(0); }

    static IBuilding& Cottage() {
        const std::vector<IBuilding*> buildings = Get<IBuildingManager>().GetAllBuildings();
        EXPECT_THAT(buildings, Not(IsEmpty()));
        return *buildings.front();
    }

    static int IconsOut() { return Get<FXDroppableResource::Pool>().GetOutCount(); }
};

TEST_F(FXUpgradeBuildingTest, TheIconLandsAfterTwoSecondsAndTheBarRunsThroughTheJumpsToTheCallback) {
    const auto& signals = Record<FXUpgradeBuildingSignal>();
    int called = 0;
    const RoutineHandle show =
        Get<AsyncManager>().StartRoutine(Get<FXUpgradeBuilding>().Show(Cottage(), [&] { ++called; }).EndsWith(this));
    Step();
    // One step is enough to bring the icon out of its pool.
    EXPECT_EQ(IconsOut(), 1);

    StepSeconds(1.9);
    EXPECT_THAT(signals, IsEmpty()) << "it swells for a second and flies for one";
    StepSeconds(0.2);
    ASSERT_THAT(signals, SizeIs(1));
    EXPECT_EQ(signals[0].Status, ETaskStatus::Running);
    EXPECT_FLOAT_EQ(signals[0].Task->GetCreateTime(), 2) << "the bar lasts as long as the jumps";
    EXPECT_EQ(IconsOut(), 0);
    const auto& dust = Get<FXDustManager>();
    EXPECT_TRUE(dust.HasDust(*Cottage().GetSceneObject())) << "the building jumps in a cloud of dust";
    StepSeconds(0.6);
    const Testing::Screenshot shot("fx_upgrade_dust");

    // Brings the total to about 3.9 seconds. With 2 for the icon and 2 for the jumps the show ends
    // at 4, so the callback must not have come yet, and the 0.3 below carries it past the end.
    StepSeconds(1.2);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(dust.HasDust(*Cottage().GetSceneObject()));
    StepSeconds(0.3);
    ASSERT_THAT(signals, SizeIs(2));
    EXPECT_FALSE(dust.HasDust(*Cottage().GetSceneObject()));
    EXPECT_EQ(Get<FXDust::Pool>().GetActiveCount(), 0);
    EXPECT_EQ(signals[1].Status, ETaskStatus::Finished);
    // Both signals carry the same task object, which lets a listener match the end of a bar to its
    // start.
    EXPECT_EQ(signals[1].Task, signals[0].Task);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(show.IsDone());
}

TEST_F(FXUpgradeBuildingTest, AHomeThatThePlayerUpgradesShowsItOff) {
    const auto& signals = Record<FXUpgradeBuildingSignal>();
    // Pushed before the tap, so that the upgrade can be paid for.
    Get<IResourceManager>().Push({{10, EResourceType::Wood}, {10, EResourceType::Food}});
    Tap("cottage");
    // The first signal opens the bar and the second closes it, so two of them mean a whole show.
    ASSERT_TRUE(StepUntil([&] { return signals.size() == 2; }, 30)) << "the cottage is built up and shown off";
    EXPECT_EQ(signals[0].Status, ETaskStatus::Running);
    EXPECT_EQ(signals[1].Status, ETaskStatus::Finished);
    EXPECT_EQ(IconsOut(), 0);
}

TEST_F(FXUpgradeBuildingTest, LeavingTheLevelMidShowEndsItWithoutTheCallback) {
    int called = 0;
    Get<AsyncManager>().StartRoutine(Get<FXUpgradeBuilding>().Show(Cottage(), [&] { ++called; }).EndsWith(this));
    // Still within the first second, while the icon swells and before any signal.
    StepSeconds(0.8);
    Scenes::Load("empty");
    // Longer than the 4 seconds of a full show, so a callback that was only delayed would be
    // caught.
    StepSeconds(5);
    EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace Game
