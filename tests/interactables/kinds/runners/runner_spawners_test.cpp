/*
 * Tests objects that send a runner along a road to another object. In the first half a task on the
 * sender reserves a free spot, finishing the work makes the runner, and removing the task or
 * cancelling the work gives the reservation back. In the second half a finder looks for a post in
 * the right state and within reach, and searches again when paths or states change. Reservation
 * tests spawn their objects first and call StartPlay() afterwards, because partners are collected
 * at that moment. Tasks and path changes are fired by hand on the bus.
 */
#include <gmock/gmock.h>

#include "interactables/framework/occupied_state_controller.h"
#include "interactables/kinds/runners/occupied_state.h"
#include "interactables/kinds/runners/spawn_runner_worker_state.h"
#include "interactables/kinds/runners/spawn_worker_with_found_state.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

/// A straight road of way points two units apart, from -8 to 8; the objects stand on it.
class RunnerSpawnerTest : public Testing::KindTest {
protected:
    RunnerSpawnerTest() {
        std::vector<Vector3> points;
        std::vector<std::pair<int, int>> links;
        for (int index = 0; index < 9; ++index) {
            // Index 0 lies at x = -8, index 4 at 0 and index 8 at 8. Each pair of neighbours is
            // linked in both directions, so runners can go either way.
            points.push_back({static_cast<float>(index * 2 - 8), 0, 0});
            if (index > 0) {
                links.emplace_back(index - 1, index);
                links.emplace_back(index, index - 1);
            }
        }
        LoadLevel(points, links, {"RunnerGoalSignalsInstaller"});
    }

    /// Play about to start, as the objects collect their partners then, and then play.
    static void StartPlay() {
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    StateController& Spot(float x, bool wait = false) {
        return Spawn<StateController>("objects/test/runner_spot", {x, 0, 0}, [wait](StateController& spot) {
            // The cast to a reference throws if the first state of the asset is not an
            // OccupiedState, so a changed asset fails here and not in a later check.
            dynamic_cast<OccupiedState&>(*spot.GetStates().front()).WaitForOccupied = wait;
        });
    }

    static void FireTask(StateController& target, bool created) {
        // Each call makes a new task, so the removed signal carries a different object from the
        // created one. The releases expected below therefore rest on the task's target, not on the
        // task's identity.
        const auto task =
            std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
        if (created) {
            Bus().Fire(TaskCreatedSignal{task});
        } else {
            Bus().Fire(TaskRemovedSignal{task});
        }
    }

    static bool IsTaken(const StateController& spot) {
        return dynamic_cast<const OccupiedStateController&>(spot).IsOccupied();
    }

    static SpawnRunnerWorkerState& Sending(StateController& sender) {
        return StateOf<SpawnRunnerWorkerState>(sender, 0);
    }
};

TEST_F(RunnerSpawnerTest, EachTaskReservesTheNearestFreeSpotTheFirstListedOfEqualsAndKeepsTheEarlierTaken) {
    StateController& left = Spot(-4);
    StateController& right = Spot(4);
    StateController& far = Spot(8);
    StateController& sender = Spawn("objects/test/runner_sender");
    StartPlay();

    // The spots at -4 and 4 are equally far from the sender, and the list order decides for the
    // left one. It stays taken, so the second task gets the right one and the third the spot at 8.
    // The handler target names the latest reservation.
    FireTask(sender, true);
    EXPECT_EQ(Sending(sender).GetHandlerTarget(), &left) << "equal ways: the first listed";
    FireTask(sender, true);
    EXPECT_EQ(Sending(sender).GetHandlerTarget(), &right);
    EXPECT_TRUE(IsTaken(left)) << "a runner may be on its way there already";
    FireTask(sender, true);
    EXPECT_EQ(Sending(sender).GetHandlerTarget(), &far);
    EXPECT_TRUE(sender.IsInteractable()) << "a reserved spot keeps the sender going";
}

TEST_F(RunnerSpawnerTest, TheRunnerMadeAtTheFinishRunsToTheReservedSpotAndSetsItGoing) {
    StateController& spot = Spot(-6);
    StateController& sender = Spawn("objects/test/runner_sender");
    StartPlay();
    FireTask(sender, true);
    sender.OnInteractionFinished(1);
    // The task goes after the finish, so the spot is already free while the runner is still on its
    // way. The runner must keep its own target, as the spot's move to state 1 shows.
    FireTask(sender, false);
    EXPECT_FALSE(IsTaken(spot)) << "the reservation ends with the task";

    StepSeconds(6);
    EXPECT_EQ(spot.GetCurrentStateIndex(), 1);
}

TEST_F(RunnerSpawnerTest, WithEverySpotTakenTheSenderTakesNoTapUntilOneIsFreed) {
    StateController& spot = Spot(4);
    StateController& sender = Spawn("objects/test/runner_sender");
    StartPlay();
    // Occupied directly, without a task, so the sender holds no reservation that could keep it
    // going.
    dynamic_cast<OccupiedStateController&>(spot).Occupied();
    EXPECT_FALSE(sender.IsInteractable());
    EXPECT_FALSE(sender.IsAvailable());
    EXPECT_FALSE(sender.IsShowingOutline());

    dynamic_cast<OccupiedStateController&>(spot).Freed();
    EXPECT_TRUE(sender.IsInteractable());
}

TEST_F(RunnerSpawnerTest, ARemovedTaskOrACancelledWorkReleasesTheSpot) {
    StateController& spot = Spot(4);
    StateController& sender = Spawn("objects/test/runner_sender");
    StartPlay();
    FireTask(sender, true);
    // This task targets the spot itself. The sender must compare the target with its own object
    // before it lets the reservation go.
    FireTask(spot, false);
    EXPECT_TRUE(IsTaken(spot)) << "another object's task is not the sender's";
    FireTask(sender, false);
    EXPECT_FALSE(IsTaken(spot));
    EXPECT_EQ(Sending(sender).GetHandlerTarget(), nullptr);

    FireTask(sender, true);
    sender.OnInteractionCancelled();
    EXPECT_FALSE(IsTaken(spot));
    // A second cancel finds nothing reserved and must leave the spot free.
    sender.OnInteractionCancelled();
    EXPECT_FALSE(IsTaken(spot));
}

TEST_F(RunnerSpawnerTest, ASpotThatWaitsMovesOnTheFrameAfterItsReservationAndStaysTakenWhenFreed) {
    StateController& spot = Spot(4, true);
    StateController& sender = Spawn("objects/test/runner_sender");
    StartPlay();
    EXPECT_FALSE(spot.IsInteractable());
    FireTask(sender, true);
    // The reservation does not move the spot within the signal; the change to state 1 needs one
    // more frame.
    Step();
    EXPECT_EQ(spot.GetCurrentStateIndex(), 1);
    FireTask(sender, false);
    EXPECT_TRUE(IsTaken(spot)) << "past its spot state it is no spot at all";
}

TEST_F(RunnerSpawnerTest, AHungryStateTakesItsSpotOnEveryEntry) {
    SceneObject& group = Instantiate(Asset<Template>("objects/test/hungry_and_spot"));
    Step();
    auto& spot = group.Find("spot")->RequireComponent<OccupiedStateController>();
    auto& hungry = group.Find("hungry")->RequireComponent<StateController>();
    EXPECT_TRUE(spot.IsOccupied());
    // Freed by hand so that the last check can pass only if entering state 0 again takes the spot
    // anew.
    spot.Freed();
    hungry.SetState(1);
    hungry.SetState(0);
    EXPECT_TRUE(spot.IsOccupied());
}

/// Posts of the runner's tag along the road, and the freed messenger in its middle. Each object bars its way point.
class FoundTargetSpawnerTest : public RunnerSpawnerTest {
protected:
    // State 1 is the one the finder looks for, so a post made with state 0 is passed over until it
    // changes. Being set going takes a post to state 2, and the runner's arrival to state 3.
    StateController& Post(float x, int state = 1) {
        StateController& post = Spawn("objects/test/runner_post", {x, 0, 0});
        post.SetState(state);
        return post;
    }

    StateController& Finder(int next = -1) {
        StateController& finder = Spawn("objects/test/runner_finder");
        // Left at -1, the finder goes on to the following state; another value names the state to
        // jump to.
        StateOf<SpawnWorkerWithFoundState>(finder, 0).CustomNextState = next;
        return finder;
    }

    /// A crate on the way point at x = 2, between the messenger and the far post, or taken away.
    void Block(bool blocked) {
        IPathGraph& graph = Get<IPathGraph>();
        if (_crate == nullptr) {
            // Made once and kept, so that unblocking detaches the same object that was attached.
            _crate = &SceneObject::Create("Crate", Scenes::GetActive().LoadedRoot);
        }
        // Way point 5 lies at 5 * 2 - 8 = 2. The graph changes before the signal goes out, because
        // listeners search the paths as soon as they hear it.
        graph.ToggleSceneObjectAttachment(*graph.GetWayPoint(5), *_crate, blocked);
        Bus().Fire(PathChangedSignal{});
    }

private:
    SceneObject* _crate = nullptr;
};

TEST_F(FoundTargetSpawnerTest, OfTwoReachablePostsInTheStateTheNearerIsSetGoingAtOnceAndAgainOnArrival) {
    StateController& far = Post(6);
    StateController& near = Post(-4);
    StateController& finder = Finder();
    Bus().Fire(PathChangedSignal{});
    // The post at -4 is 4 units from the middle and the other 6, so the nearer one moves at once,
    // before any time has passed.
    EXPECT_EQ(near.GetCurrentStateIndex(), 2);
    EXPECT_EQ(finder.GetCurrentStateIndex(), 1);

    StepSeconds(5);
    EXPECT_EQ(near.GetCurrentStateIndex(), 3);
    EXPECT_EQ(far.GetCurrentStateIndex(), 1);
}

TEST_F(FoundTargetSpawnerTest, APostInAnotherStateOrOutOfReachWaitsUntilAChangeMakesItMatch) {
    StateController& near = Post(-4, 0);
    StateController& far = Post(6);
    Block(true);
    StateController& finder = Finder();
    Bus().Fire(PathChangedSignal{});
    EXPECT_EQ(finder.GetCurrentStateIndex(), 0) << "the nearer is in another state, the other out of reach";

    Block(false);
    EXPECT_EQ(far.GetCurrentStateIndex(), 2) << "a change of the paths brings the far one in reach";
    // The near post now matches too, but the finder has spent its single spawn on the far one, so
    // the post stays in state 1.
    near.SetState(1);
    EXPECT_EQ(near.GetCurrentStateIndex(), 1) << "one spawn in the object's life";
}

TEST_F(FoundTargetSpawnerTest, AStateChangeThatMakesAPostMatchSendsTheRunner) {
    StateController& post = Post(-4, 0);
    StateController& finder = Finder();
    Bus().Fire(PathChangedSignal{});
    EXPECT_EQ(finder.GetCurrentStateIndex(), 0);
    // No path signal follows, so the state change alone must start the new search.
    post.SetState(1);
    EXPECT_EQ(post.GetCurrentStateIndex(), 2);
}

TEST_F(FoundTargetSpawnerTest, AfterTheSpawnTheObjectJumpsToItsChosenStateOrTheNext) {
    for (const auto [next, expected] : {std::pair{3, 3}, std::pair{-1, 1}}) {
        // Objects of the first pass stay on the road. Its post has already left state 1, so the
        // second finder needs a fresh one.
        Post(-4);
        StateController& finder = Finder(next);
        Bus().Fire(PathChangedSignal{});
        EXPECT_EQ(finder.GetCurrentStateIndex(), expected) << next;
    }
}

}  // namespace
}  // namespace Game
