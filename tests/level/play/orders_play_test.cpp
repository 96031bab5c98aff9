/*
 * Plays whole orders on the first level by tapping named objects and stepping the game, then
 * checks task status, removal order, stock and refunds. A test keeps the task that Order returns
 * and hands it to Finish, which waits until that task turns up in Removed. The food figures start
 * from a stock of 2, of which an order on the stump takes 1. Signal lists from Record are taken
 * before the taps whose signals they collect.
 */
#include <algorithm>

#include "engine/scene/scene_object.h"
#include "map/cancel/cancel_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/paths/way_point.h"
#include "map/tasks/cancel_availability.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/level/play/play_test.h"
#include "workers/worker.h"

namespace Game {
namespace {

/// Orders as a player gives them on the first level, with its one worker.
class OrdersPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { Play(0); }

    // Judges by state and empty hands alone and does not look at the position, so a worker who
    // stands idle out on the road passes too.
    static bool IsHome(const IWorker& worker) {
        return worker.GetWorkerState() != EWorkerState::Busy && !worker.IsContainsResources();
    }
};

TEST_F(OrdersPlayTest, TapsQueuedAheadOfTheWorkerAreWorkedInTheirOrderAndEachPaysOnce) {
    const std::shared_ptr<Task> stump = Order("stump");
    const std::shared_ptr<Task> woodpile = Order("woodpile");
    const std::shared_ptr<Task> bush = Order("berry_bush");
    ASSERT_NE(stump, nullptr);
    ASSERT_NE(woodpile, nullptr);
    ASSERT_NE(bush, nullptr);
    // The second tap on an ordered object takes nothing more and orders nothing more.
    EXPECT_EQ(Order("berry_bush"), nullptr);
    EXPECT_EQ(Stock(EResourceType::Food), 1);

    // The bush was ordered last, so waiting for it is enough: the exact list below fails if an
    // earlier task is still queued or ended out of turn.
    ASSERT_TRUE(Finish(bush, 180));

    EXPECT_THAT(Removed(), testing::ElementsAre(stump, woodpile, bush));
    // The stump took 1 of the 2 food and the bush brings 2, so 2 - 1 + 2 = 3.
    EXPECT_EQ(Stock(EResourceType::Food), 3);
    EXPECT_EQ(Stock(EResourceType::Wood), 1);
    EXPECT_TRUE(StepUntil([&] { return IsHome(*Workers()[0]); }, 30));
}

TEST_F(OrdersPlayTest, ATapOnAnOrderedObjectCancelsItAndGivesItsCostBack) {
    const std::shared_ptr<Task> stump = Order("stump");
    ASSERT_NE(stump, nullptr);
    StepSeconds(3);
    ASSERT_EQ(stump->GetAssignedWorkersCount(), 1);
    IWorker& worker = *stump->GetAssignedWorkers()[0];
    ASSERT_FALSE(worker.IsWorkerInBuilding()) << "The worker should be on its way";

    Tap("stump");

    EXPECT_EQ(stump->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_EQ(Stock(EResourceType::Food), 2);
    // TODO: expect the cancel effect's signal once the level declares it.
    EXPECT_TRUE(StepUntil([&] { return IsHome(worker); }, 30)) << "The worker never went home";
    EXPECT_THAT(Removed(), testing::Contains(stump));
    // Cancelled and gone from the queue, the object takes a new order and pays for it once.
    ASSERT_NE(Order("stump"), nullptr);
    EXPECT_EQ(Stock(EResourceType::Food), 1);
}

TEST_F(OrdersPlayTest, AnObjectBehindAnotherIsRefusedUntilTheWayIsOrderedOpen) {
    // Held by reference, the list keeps growing, so its size can be compared again after the
    // second attempt.
    const std::vector<TaskCreationFailedPathBlockedSignal>& refusals = Record<TaskCreationFailedPathBlockedSignal>();

    EXPECT_EQ(Order("storehouse"), nullptr);

    ASSERT_EQ(refusals.size(), 1u);
    const Path& path = *refusals[0].Path;
    EXPECT_EQ(path.PathStatus, Path::EPathStatus::Blocked);
    IPathGraph& graph = Get<IPathGraph>();
    ASSERT_FALSE(path.WayPoints.empty());
    // The path is listed from its target: the storehouse's own way point comes first, and the
    // stump's must lie somewhere along it.
    EXPECT_EQ(path.WayPoints.front(), graph.GetWayPoint(graph.GetWayPointIndex(Object("storehouse"))));
    EXPECT_TRUE(path.OnPath(graph.GetWayPoint(graph.GetWayPointIndex(Object("stump")))));
    // Once the stump is ordered, the storehouse can be ordered behind it, and both are worked.
    ASSERT_NE(Order("stump"), nullptr);
    const std::shared_ptr<Task> storehouse = Order("storehouse");
    ASSERT_NE(storehouse, nullptr);
    EXPECT_EQ(refusals.size(), 1u);
    ASSERT_TRUE(Finish(storehouse, 180));
    EXPECT_EQ(Stock(EResourceType::Wood), 2);
}

TEST_F(OrdersPlayTest, CancellingTheWayOpenerAlsoCancelsWhatWasQueuedBehindIt) {
    const std::shared_ptr<Task> stump = Order("stump");
    const std::shared_ptr<Task> storehouse = Order("storehouse");
    ASSERT_NE(storehouse, nullptr);
    StepSeconds(2);

    Tap("stump");

    EXPECT_EQ(stump->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_EQ(storehouse->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_EQ(Stock(EResourceType::Food), 2);
    // A cancelled task leaves the queue too, so Finish succeeds here without the work being done,
    // and a short limit will do.
    ASSERT_TRUE(Finish(storehouse, 5));
    EXPECT_TRUE(StepUntil([&] { return IsHome(*Workers()[0]); }, 30));
    // The stump still stands and is no longer ordered, so the way is shut again.
    EXPECT_EQ(Order("storehouse"), nullptr);
}

TEST_F(OrdersPlayTest, ATapOnTheRoadSendsAnIdleWorkerAwayFromHomeThere) {
    const std::shared_ptr<Task> stump = Order("stump");
    // The worker needs time to get out on the road; the cancel then leaves him idle there, away
    // from home.
    StepSeconds(4);
    Tap("stump");
    ASSERT_EQ(stump->GetStatus(), ETaskStatus::Cancelled);
    const Engine::Vector2 spot{-0.9f, 2.2f};
    // The worker is expected at the way point that the graph picks for the tap, not at the tapped
    // spot itself.
    const Engine::Vector2 road = Get<IPathGraph>().GetMainWayPoint({spot.X, spot.Y, 0})->Object().GetPosition().XY();

    TapGround(spot);

    const SceneObject& worker = *Workers()[0]->GetSceneObject();
    EXPECT_TRUE(StepUntil([&] { return (worker.GetPosition().XY() - road).Length() < 0.3f; }, 10))
        << "The worker did not come to the road by the tap";
}

TEST_F(OrdersPlayTest, TheCancelBonusTakesBackTheLatestOrder) {
    const std::vector<CancelCommandCreatedSignal>& records = Record<CancelCommandCreatedSignal>();
    const std::shared_ptr<Task> stump = Order("stump");
    const std::shared_ptr<Task> bush = Order("berry_bush");
    EXPECT_EQ(records.size(), 2u);
    EXPECT_TRUE(Get<ICancelAvailability>().IsAvailability());

    Bus().Fire(StartBonusSignal{BonusType::CancelTask});
    Step();

    EXPECT_EQ(bush->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_NE(stump->GetStatus(), ETaskStatus::Cancelled);
    // With the stump cancelled as well this would be 2; the bush cost no food, so its cancel
    // returns none.
    EXPECT_EQ(Stock(EResourceType::Food), 1);
}

}  // namespace
}  // namespace Game
