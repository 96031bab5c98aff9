#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/workers/i_worker_manager.h"
#include "tests/level/play/play_test.h"

namespace Game {
namespace {

/// The thirty-sixth level: serving tables in the gallery, the floor below the cottage's, and below the gallery the
/// deep floor, whose prop wants food, at the foot of the stair that opens once the gallery's work is done.
class DeliveryFloorsPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { PlayWithoutTheScript(35); }

    /// The crew clears the mine stair with wood of the stock, and goes down to the gallery.
    [[nodiscard]] bool GoDown() {
        Get<IResourceManager>().Push({{3, EResourceType::Wood}});
        if (!Finish(Order("stair"))) {
            return false;
        }
        Order("stair");
        return StepUntil([] { return Get<SubLevelManager>().GetSubLevelType() == ESubLevelType::SubDown0; }, 60);
    }

    /// Taps the object every half second until it takes the order, as a player does while a worker is still busy.
    [[nodiscard]] bool OrderWhenReady(const std::string& name) {
        for (int tap = 0; tap < 120; ++tap) {
            if (Order(name) != nullptr) {
                return true;
            }
            StepSeconds(0.5);
        }
        return false;
    }
};

// The paddock filled by the crew and the tables at once, and the gallery's work done, which opens the stair down: a
// dish that the paddock no longer wants goes into the stock. The prop below wants food too, and the open stair leads
// there, but it lies on another floor, and stays as it was.
TEST_F(DeliveryFloorsPlayTest, ADishIsCarriedOnItsOwnFloorOnly) {
    ASSERT_TRUE(GoDown());
    Get<IResourceManager>().Push({{4, EResourceType::Food}, {7, EResourceType::Wood}});
    for (const char* name : {"pen", "table", "pen", "table_2"}) {
        ASSERT_TRUE(OrderWhenReady(name)) << name;
    }
    ASSERT_TRUE(StepUntil([] { return StateOf("pen") == "Two"; }, 60));
    for (const char* name : {"boulder", "boulder_2", "lost_cog_2"}) {
        ASSERT_TRUE(OrderWhenReady(name)) << name;
    }
    ASSERT_TRUE(StepUntil([] { return Get<IWorkerManager>().HasFreeWorkers(EWorkerType::Worker, 3); }, 90));
    StepSeconds(20);
    EXPECT_EQ(StateOf("prop"), "Work");
}

}  // namespace
}  // namespace Game
