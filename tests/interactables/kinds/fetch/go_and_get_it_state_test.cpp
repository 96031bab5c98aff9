/*
 * Follows a worker who must collect a key from a storehouse before opening a chest, from the
 * pushed task to the state indexes of chest and stores. A storehouse in state 1 has given its key
 * away and one in state 0 still holds it, while the chest opens into state 1. The cases cover the
 * choice of store, cancelling at three moments of the trip, a blocked lane and a store spawned too
 * late.
 */
#include "interactables/kinds/fetch/go_and_get_it_state.h"

#include <gmock/gmock.h>

#include "map/tasks/task_signals.h"
#include "tests/interactables/kinds/worker_road.h"

namespace Game {
namespace {

/// The home at x = 0, the key chest at the end of the road at x = 4, and two lanes up and down from x = 2, to a near
/// storehouse at (2, 3) and a far one at (2, -5).
class GoAndGetItStateTest : public Testing::WorkerRoadTest {
protected:
    GoAndGetItStateTest() {
        // From the fork at point 2, the upper lane runs over point 5 to the near store at point 6,
        // 3 units away; the lower one runs over point 7 to point 8, 5 units away.
        LoadMap(
            {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {2, 1.5f, 0}, {2, 3, 0}, {2, -2.5f, 0}, {2, -5, 0}},
            {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {2, 5}, {5, 6}, {2, 7}, {7, 8}});
    }

    /// The objects stand before play is about to start, when the chest looks for its storehouses.
    void Place(bool withFar = true) {
        Near = &Spawn("objects/test/key_store", {2, 3, 0});
        if (withFar) {
            Far = &Spawn("objects/test/key_store", {2, -5, 0});
        }
        Chest = &Spawn("objects/fetch/key_chest", {4, 0, 0});
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    // Checks with EXPECT, because a fatal ASSERT cannot be used in a function that returns a
    // value.
    std::shared_ptr<Task> Tap() {
        EXPECT_TRUE(Get<ITaskManager>().TryPushTask(*Chest, false, false));
        return Get<ITaskManager>().GetTaskForTarget(*Chest);
    }

    StateController* Near = nullptr;
    StateController* Far = nullptr;
    StateController* Chest = nullptr;
};

TEST_F(GoAndGetItStateTest, TheWorkerFetchesTheKeyFromTheNearestStorehouseAndOpensTheChest) {
    Place();
    const std::shared_ptr<Task> task = Tap();
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 30));
    EXPECT_EQ(Near->GetCurrentStateIndex(), 1) << "the key is taken from the near one";
    EXPECT_EQ(Far->GetCurrentStateIndex(), 0);
    EXPECT_EQ(Chest->GetCurrentStateIndex(), 1);
}

TEST_F(GoAndGetItStateTest, AStoppedWorkerPutsTheKeyBackOnceItHasItAndTheChestIsNoLongerWorked) {
    Place(false);
    const auto isIdle = [&] {
        return !Get<ITaskManager>().GetTaskForTarget(*Chest) && Worker->GetWorkerState() != EWorkerState::Busy;
    };
    // Starts from a free worker and a chest without a task, so one round cannot run into the next,
    // then cancels at the given moment and allows half a second for the outcome.
    const auto stopWhen = [&](const std::function<bool()>& moment) {
        EXPECT_TRUE(StepUntil(isIdle, 10));
        EXPECT_TRUE(Get<ITaskManager>().TryPushTask(*Chest, false, false));
        EXPECT_TRUE(StepUntil(moment, 20));
        EXPECT_TRUE(Get<ITaskManager>().TryCancelTask(*Chest, false));
        StepSeconds(0.5);
    };
    GoAndGetItState& locked = StateOf<GoAndGetItState>(*Chest, 0);

    stopWhen([&] { return Worker->Object().GetPosition().Y > 1; });
    EXPECT_EQ(Near->GetCurrentStateIndex(), 0) << "stopped on its way there";

    // State 1 with Y below 1 picks out the return trip: on the way there the worker passes the
    // same heights while the store is still in state 0.
    stopWhen([&] { return Near->GetCurrentStateIndex() == 1 && Worker->Object().GetPosition().Y < 1; });
    EXPECT_EQ(Near->GetCurrentStateIndex(), 0) << "stopped on its way back";

    stopWhen([&] { return locked.IsInteractaion(); });
    EXPECT_EQ(Near->GetCurrentStateIndex(), 0) << "stopped at the chest";
    EXPECT_FALSE(locked.IsInteractaion()) << "the chest no longer counts as worked";
    EXPECT_EQ(Chest->GetCurrentStateIndex(), 0);
}

TEST_F(GoAndGetItStateTest, WithNoStorehouseInReachTheTapIsRefusedAndTheWayOfTheFirstIsReported) {
    Place(false);
    const auto& blocked = Record<TaskCreationFailedPathBlockedSignal>();
    // Point 5 is the middle of the lane to the one storehouse, so blocking it cuts that store off.
    Block(5, true);
    EXPECT_FALSE(Get<ITaskManager>().TryPushTask(*Chest, false, false));
    ASSERT_EQ(blocked.size(), 1);
    EXPECT_EQ(blocked.front().TaskTarget, Near);
}

TEST_F(GoAndGetItStateTest, AStorehouseMadeAfterTheStartIsNoTarget) {
    // Place would spawn the storehouse before PreGameplay, when the chest gathers its targets, so
    // the steps are written out here in another order.
    Chest = &Spawn("objects/fetch/key_chest", {4, 0, 0});
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    Get<GameManager>().ChangeState(GameState::Gameplay);
    Near = &Spawn("objects/test/key_store", {2, 3, 0});
    EXPECT_TRUE(StateOf<GoAndGetItState>(*Chest, 0).GetAviabilityTargetBuildings().empty());
    EXPECT_FALSE(Get<ITaskManager>().TryPushTask(*Chest, false, false));
}

}  // namespace
}  // namespace Game
