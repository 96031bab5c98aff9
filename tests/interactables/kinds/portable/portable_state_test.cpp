/*
 * Carries a minecart from stop to stop with a worker and checks its place, its state and the way
 * points it bars. The first test plays whole tasks through Work; the second drives the task
 * manager itself, to reach the moment between lifting and setting down.
 */
#include <gmock/gmock.h>

#include "interactables/framework/portable_state_controller.h"
#include "tests/interactables/kinds/worker_road.h"

namespace Game {
namespace {

/// A minecart at x = 3 whose stops are x = 4 and the end of the road, x = 6, where a post waits for it.
class PortableStateTest : public Testing::WorkerRoadTest {
protected:
    PortableStateTest() {
        LoadRoad(7);
        End = &Spawn("objects/test/runner_post", {6, 0, 0});
        Cart = &Spawn<PortableStateController>(
            "objects/portable/minecart", {3, 0, 0},
            [](PortableStateController& cart) { cart.WayPoints = {Point(4), Point(6)}; });
    }

    static bool IsOpen(int from, int to) { return Get<IPathGraph>().IsPathOk(from, to); }

    StateController* End = nullptr;
    PortableStateController* Cart = nullptr;
};

TEST_F(PortableStateTest, EachTapCarriesTheCartOneStopOnAndTheLastStopCompletesItAndTheObjectThere) {
    EXPECT_FALSE(IsOpen(0, 4)) << "the cart bars its first place";
    ASSERT_TRUE(Work(*Cart));
    EXPECT_EQ(Cart->Object().GetPosition().X, 4);
    EXPECT_EQ(Cart->GetCurrentStateIndex(), 0);
    EXPECT_TRUE(IsOpen(0, 3)) << "its old place is open";
    EXPECT_FALSE(IsOpen(0, 5)) << "it bars the stop where it stands";

    // The second carry goes from 4 to 6. Only this one moves the cart on to state 1, and the post
    // at 6 changes state along with it.
    ASSERT_TRUE(Work(*Cart));
    EXPECT_EQ(Cart->Object().GetPosition().X, 6);
    EXPECT_EQ(Cart->GetCurrentStateIndex(), 1);
    EXPECT_EQ(End->GetCurrentStateIndex(), 1);
}

TEST_F(PortableStateTest, OnceTheCartIsLiftedACancelNoLongerStopsTheCarry) {
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(*Cart, false, false));
    // Holding the shared pointer keeps the task's status readable up to Done, whatever the manager
    // does with its own list.
    const std::shared_ptr<Task> task = Get<ITaskManager>().GetTaskForTarget(*Cart);
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Finished; }, 15));
    EXPECT_TRUE(IsOpen(0, 3)) << "lifted, it bars nothing";

    // Finished comes before Done: the cart is off the road by then but not yet set down, and the
    // refused cancel leaves the carry to end at x = 4.
    EXPECT_FALSE(Get<ITaskManager>().TryCancelTask(*Cart, false));
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 15));
    EXPECT_EQ(Cart->Object().GetPosition().X, 4);
}

}  // namespace
}  // namespace Game
