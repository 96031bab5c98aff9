#include <gmock/gmock.h>

#include "level/states/game_pause_manager.h"
#include "map/resources/i_resource_manager.h"
#include "tests/interactables/kinds/worker_road.h"

namespace Game {
namespace {

/// A road from the home at x = 0 to the ladder place at x = 4 and on up the rock to x = 5, and the ladder shed up a
/// lane off its second way point.
class LaddersTest : public Testing::WorkerRoadTest {
protected:
    explicit LaddersTest(const std::string& place = "objects/ladders/ladder_place") {
        LoadMap({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {1, 1.5f, 0}, {5, 0, 0}},
                {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 5}, {4, 6}});
        Shed = &Spawn("objects/ladders/ladder_shed", {1, 1.5f, 0});
        Place = &Spawn(place, {4, 0, 0});
        // Objects that come after the start of play learn their ways at the next change.
        Bus().Fire(PathChangedSignal{});
    }

    StateController* Shed = nullptr;
    StateController* Place = nullptr;
};

TEST_F(LaddersTest, TheWorkerWhoTakesTheLadderEndsItsTaskAndCarriesItToTheLadderPlace) {
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(*Shed, false, false));
    const std::shared_ptr<Task> task = Get<ITaskManager>().GetTaskForTarget(*Shed);
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 15));
    Step();
    EXPECT_EQ(Get<ITaskManager>().GetTaskForTarget(*Shed), nullptr) << "the task leaves the queue";
    EXPECT_EQ(Shed->GetCurrentStateIndex(), 1);

    EXPECT_TRUE(StepUntil([&] { return Worker->Object().GetPosition().X > 3.8f; }, 10)) << "onto the place's way point";
    EXPECT_EQ(Place->GetCurrentStateIndex(), 0) << "the carry puts no ladder into the stock";
}

TEST_F(LaddersTest, WithTheLadderPlaceCutOffTheLadderGoesHome) {
    Block(3, true);
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(*Shed, false, false));
    const std::shared_ptr<Task> task = Get<ITaskManager>().GetTaskForTarget(*Shed);
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 15));
    StepSeconds(4);
    EXPECT_LT(Worker->Object().GetPosition().X, 0.5f);
    EXPECT_LT(Worker->Object().GetPosition().Y, 0.5f);
}

TEST_F(LaddersTest, TheLadderPlaceMovesOnOnceAtTheFirstLadderInTheStockEvenWhilePaused) {
    Get<GamePauseManager>().SetGamePaused(true);
    Step();
    EXPECT_EQ(Place->GetCurrentStateIndex(), 0);
    Get<IResourceManager>().Push({{1, EResourceType::Ladder}});
    Step();
    EXPECT_EQ(Place->GetCurrentStateIndex(), 1);
    EXPECT_TRUE(Get<IPathGraph>().IsPathOk(0, 4)) << "the ladder opens the way";
}

/// The same map with a ledge, which takes the ladder from its carrier, in place of the plain ladder place.
class LadderLedgeTest : public LaddersTest {
protected:
    LadderLedgeTest() : LaddersTest("objects/ladders/ladder_ledge") {}
};

TEST_F(LadderLedgeTest, TheCarrierStandsTheLadderAtTheLedgeOnceAndTheWayUpOpens) {
    EXPECT_FALSE(Get<IPathGraph>().IsPathOk(0, 6)) << "the bare ledge bars the way up";
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(*Shed, false, false));
    ASSERT_TRUE(StepUntil([&] { return Place->GetCurrentStateIndex() == 1; }, 20)) << "the ladder was never stood";
    EXPECT_GT(Worker->Object().GetPosition().X, 2.5f) << "stood from afar, not beside the rock";
    EXPECT_EQ(Shed->GetCurrentStateIndex(), 1);
    EXPECT_TRUE(Get<IPathGraph>().IsPathOk(0, 6));

    EXPECT_TRUE(StepUntil([&] { return Worker->GetWorkerState() != EWorkerState::Busy; }, 10)) << "the carrier is kept";
}

}  // namespace
}  // namespace Game
