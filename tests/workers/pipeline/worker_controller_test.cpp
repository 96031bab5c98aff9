#include "workers/pipeline/worker_controller.h"

#include <functional>

#include "map/resources/resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "map/tasks/task_signals.h"
#include "map/workers/worker_manager.h"
#include "map/workers/worker_signals.h"
#include "tests/map/level_scene.h"
#include "tests/workers/ai/ai_worker_test.h"

namespace Game {
namespace {

using namespace testing;
using Fakes::FakeTarget;
using Fakes::WorkerBody;

const ResourceStacks TwoWood{{2, EResourceType::Wood}};

/// Standard workers on stand-in bodies, with their home at way point 0, the real task queue and the real stock.
class WorkerControllerTest : public Fakes::AIWorkerTest {
protected:
    // The reference is to the live recording, which grows as signals fire, so Statuses can be
    // asked at any moment of a test. Recording starts before a task exists, which catches the
    // first status too.
    WorkerControllerTest() : _statuses(Record<TaskStatusChangedSignal>()) {
        SceneObject& object = ObjectAt(0);
        Home = &object.AddComponent<Testing::TestHome>();
        Join(Body());
    }

    /// Registers the worker with the registry, at home.
    void Join(WorkerBody& body) {
        // The X coordinate doubles as the way point's index, cut to a whole number: a body at {1,
        // 0, 0} is placed at way point 1.
        Graph().Place(body.Self(), static_cast<int>(body.Self().GetPosition().X));
        // Set before registration, so the registry receives a worker that already has its home.
        body.Home = Home;
        Get<WorkerManager>().RegisterWorker(body);
    }
    /// An object at the way point that takes a second's work and gives two wood to carry home in a box.
    FakeTarget& Target(int wayPoint, int workerCount = 1) {
        FakeTarget& target = AddTarget(wayPoint, {}, workerCount);
        target.Balance.InteractionTime = 1;
        target.Balance.MoveType = EMoveType::Box;
        target.Drop = DropResources{.ResourceStacks = TwoWood};
        return target;
    }
    static TaskPtr Tap(FakeTarget& target) {
        // A refused tap is reported as a failure here, but the helper still returns what the
        // manager holds for the target, which may be null.
        EXPECT_TRUE(Get<TaskManager>().TryPushTask(target, false, false));
        return Get<TaskManager>().GetTaskForTarget(target);
    }
    std::vector<ETaskStatus> Statuses() const {
        std::vector<ETaskStatus> statuses;
        // The statuses come in firing order and from all tasks of the test, not from one task.
        for (const TaskStatusChangedSignal& signal : _statuses) {
            statuses.push_back(signal.ETaskStatus);
        }
        return statuses;
    }
    static int Wood() { return Get<ResourceManager>().GetResourceCount(EResourceType::Wood); }
    static WorkerController& ControllerOf(WorkerBody& body) { return Resolve<WorkerController>(body); }

    Testing::TestHome* Home = nullptr;

private:
    const std::vector<TaskStatusChangedSignal>& _statuses;
};

TEST_F(WorkerControllerTest, AWorkerWalksWorksCarriesHomeAndHandsIn) {
    FakeTarget& target = Target(3);
    const TaskPtr task = Tap(target);

    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Running; }, 10));
    EXPECT_NEAR(Body().Self().GetPosition().X, 3, 0.1);
    EXPECT_EQ(Body().GetWorkerState(), EWorkerState::Busy);
    EXPECT_EQ(target.Starts, 1);

    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Finished; }, 3));
    EXPECT_EQ(target.Finishes, 1);
    EXPECT_TRUE(Body().IsContainsResources());
    // Between Finished and Done the wood is on the worker: the object has given it, but the stock
    // only grows on hand-in.
    EXPECT_EQ(Wood(), 0);
    // Carrying, it walks in a box.
    Step();
    EXPECT_EQ(Body().MoveType, static_cast<float>(EMoveType::Box));
    EXPECT_TRUE(ControllerOf(Body()).IsReturningHome());

    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 10));
    EXPECT_EQ(Wood(), 2);
    EXPECT_FALSE(Body().IsContainsResources());
    // A lone worker passes WaitingOthers as well, so the sequence has the same steps whatever the
    // crew's size.
    EXPECT_THAT(Statuses(), ElementsAre(ETaskStatus::Preparing, ETaskStatus::WaitingOthers, ETaskStatus::Running,
                                        ETaskStatus::Finished, ETaskStatus::Done));
    // It hands in at the door, then takes its place at home.
    EXPECT_TRUE(StepUntil([&] { return !Body().IsMoving(); }, 5));
    EXPECT_NEAR(Body().Self().GetPosition().X, 0, 0.1);
    EXPECT_EQ(Body().GetWorkerState(), EWorkerState::Free);
}

TEST_F(WorkerControllerTest, TwoWorkersStartTogetherAndOnlyTheFirstReportsAndCarries) {
    WorkerBody& second = AddBody({1, 0, 0});
    Join(second);
    FakeTarget& target = Target(4, 2);
    const TaskPtr task = Tap(target);
    ASSERT_TRUE(StepUntil([&] { return task->GetAssignedWorkersCount() == 2; }, 1));
    // The assignment order is left open, so the roles are taken from the task instead of assuming
    // that the body made first leads.
    WorkerBody& first = task->IsFirstWorkerAssigned(&Body()) ? Body() : second;
    WorkerBody& other = &first == &Body() ? second : Body();

    // The nearer worker waits at the object for the other.
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::WaitingOthers; }, 10));
    EXPECT_EQ(target.Starts, 0);
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Running; }, 10));
    EXPECT_EQ(first.GetState(), EAIAnimationState::Working);
    EXPECT_EQ(other.GetState(), EAIAnimationState::Working);

    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 20));
    EXPECT_EQ(target.Starts, 1);
    EXPECT_EQ(target.Finishes, 1);
    // The drop of two is paid once for the task, not once per worker, which would make 4.
    EXPECT_EQ(Wood(), 2);
    EXPECT_FALSE(other.IsContainsResources());
}

TEST_F(WorkerControllerTest, WorkThatGivesNothingToCarryEndsAtTheObject) {
    FakeTarget& target = Target(2);
    // Both have to go: the target helper sets a box to carry and a drop of two wood, and either
    // would leave something of the carrying setup.
    target.Balance.MoveType = EMoveType::None;
    target.Drop.reset();
    const TaskPtr task = Tap(target);
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Running; }, 10));
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() != ETaskStatus::Running; }, 3));

    // Finished and done in one frame, where it worked; it walks home after the go-home delay.
    EXPECT_THAT(Statuses(), ElementsAre(_, _, _, ETaskStatus::Finished, ETaskStatus::Done));
    EXPECT_EQ(Body().GetWorkerState(), EWorkerState::Free);
    // 1.5 seconds is inside the 2 that the worker's installer binds as GoHomeTimeout, so the
    // worker must still be at its work place.
    StepSeconds(1.5);
    EXPECT_NEAR(Body().Self().GetPosition().X, 2, 0.1);
    EXPECT_TRUE(StepUntil([&] { return Body().Self().GetPosition().X < 1; }, 5));
}

TEST_F(WorkerControllerTest, ACancelDuringTheWorkReportsItAndCarriesNothing) {
    FakeTarget& target = Target(2);
    const TaskPtr task = Tap(target);
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Running; }, 10));
    // Recorded only from here on, so the single signal counted below belongs to the cancel.
    const auto& freed = Record<WorkerFreeSignal>();

    ASSERT_TRUE(Get<TaskManager>().TryCancelTask(target, true));

    EXPECT_EQ(target.Cancels, 1);
    EXPECT_EQ(target.Finishes, 0);
    EXPECT_EQ(Body().GetWorkerState(), EWorkerState::Free);
    EXPECT_FALSE(Body().IsContainsResources());
    EXPECT_EQ(freed.size(), 1);
    // It waits a second, then walks home; nothing reaches the stock.
    StepSeconds(0.9);
    // 0.9 seconds falls just short of the delay of 1 that WorkerBody::CancelTask gives to
    // GoHomeTask.
    EXPECT_NEAR(Body().Self().GetPosition().X, 2, 0.1);
    EXPECT_TRUE(StepUntil([&] { return Body().GetWorkerState() == EWorkerState::InBuilding; }, 10));
    EXPECT_EQ(Wood(), 0);
}

TEST_F(WorkerControllerTest, ABlockedWorkerIsTeleportedHomeAndStillHandsInAndEndsItsTask) {
    FakeTarget& target = Target(3);
    const TaskPtr task = Tap(target);
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Running; }, 10));
    // Set only while the work runs, so the walk to the object is normal and the block first
    // matters on the way home.
    Body().IsBlocked = true;

    // During the teleport the worker is hidden and really travels, at 100 times its movement
    // speed, until it is shown again at home.
    ASSERT_TRUE(StepUntil([&] { return !Body().Visible; }, 3));
    EXPECT_EQ(Body().TeleportEffects, 1);
    EXPECT_EQ(Body().GetMovementMultiplier(), 100);

    ASSERT_TRUE(StepUntil([&] { return Body().Visible; }, 3));
    EXPECT_EQ(Wood(), 2);
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Done);
    // The teleport takes the place of the ordinary walk home, so the task's end could be reported
    // by both; it must come exactly once.
    EXPECT_EQ(std::ranges::count(Statuses(), ETaskStatus::Done), 1);
    // A multiplier left behind would make later walks 100 times too fast.
    EXPECT_TRUE(Body().Multipliers.empty());
}

TEST_F(WorkerControllerTest, ATeleportOnTheWayHomeKeepsTheTaskGoalAndTheLoad) {
    // The way home is shut while the worker carries: the errands behind it are lost, but not the task's end.
    FakeTarget& target = Target(3);
    // Two wood times 3 gives the 6 expected in stock, which shows that the whole load survives the
    // teleport.
    target.Drop->Multiplier = 3;
    const TaskPtr task = Tap(target);
    ASSERT_TRUE(StepUntil([&] { return ControllerOf(Body()).IsReturningHome(); }, 10));
    ASSERT_EQ(task->GetStatus(), ETaskStatus::Finished);

    // Called after Finished and before Done, when the load and the task's end are both still
    // outstanding.
    ControllerOf(Body()).TeleportWhileReturningHome();

    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 3));
    EXPECT_EQ(Wood(), 6);
    EXPECT_TRUE(Body().Visible);
    EXPECT_TRUE(StepUntil([&] { return Body().GetWorkerState() == EWorkerState::InBuilding; }, 5));
}

TEST_F(WorkerControllerTest, AnErrandThatCutsTheWalkHomeShortEndsTheReturnHome) {
    // Each cuts the walk home with the load short; the worker no longer walks home with anything.
    const std::vector<std::function<void(WorkerController&)>> interruptions{
        [](WorkerController& controller) { controller.CancelTask(true); },
        [](WorkerController& controller) { controller.TeleportationToHome(true); },
        [](WorkerController& controller) { controller.StartExitSequence(ObjectAt(3), 0); },
    };
    // The exit sequence comes last because it leaves the worker busy and finally hidden, and no
    // further tap follows it.
    for (size_t index = 0; index < interruptions.size(); ++index) {
        SCOPED_TRACE(index);
        // The targets go to way points 2, 3 and 4, so a round never reuses the place of an earlier
        // one.
        const TaskPtr task = Tap(Target(static_cast<int>(index) + 2));
        ASSERT_TRUE(StepUntil([&] { return ControllerOf(Body()).IsReturningHome(); }, 15));

        interruptions[index](ControllerOf(Body()));

        // No frame is stepped in between: the flag has to drop within the interrupting call
        // itself.
        EXPECT_FALSE(ControllerOf(Body()).IsReturningHome());
        // Gives the interrupting errand time to play out before the next round taps a new target.
        StepSeconds(3);
    }
}

TEST_F(WorkerControllerTest, ACancelDuringATeleportHomeShowsTheWorkerAtItsOwnSpeed) {
    // The body starts at home's way point, so it is put 5 units away to be still under way, and
    // hidden, one frame later.
    Body().Self().SetPosition({5, 0, 0});
    ControllerOf(Body()).TeleportationToHome(true);
    Step();
    ASSERT_FALSE(Body().Visible);

    ControllerOf(Body()).CancelTask(true);

    // Checked without stepping: the cancel itself must show the worker and remove the teleport's
    // multiplier, since the steps that would have done so no longer run.
    EXPECT_TRUE(Body().Visible);
    EXPECT_EQ(Body().GetMovementMultiplier(), 1);
}

TEST_F(WorkerControllerTest, AnOpenWayHomeNeedsNoTeleport) {
    // With false the teleport depends on the way being shut; the test above passes true and is
    // hidden although its way is open.
    ControllerOf(Body()).TeleportationToHome(false);
    Step();

    EXPECT_TRUE(Body().Visible);
    EXPECT_EQ(Body().TeleportEffects, 0);
}

TEST_F(WorkerControllerTest, AWorkerFetchesTheCostFromHomeBeforeItWalksToTheObject) {
    // The stock holds exactly the cost of the task, two wood.
    Get<ResourceManager>().Push(TwoWood);
    // Away from home, so that fetching the cost is a walk of its own: first back to X 0, then on
    // to X 4.
    Body().Self().SetPosition({2, 0, 0});
    FakeTarget& target = Target(4);
    target.Balance.Cost = TwoWood;
    const TaskPtr task = Tap(target);

    // Walks gains an entry with each order to move, so a size of 2 marks the moment the worker
    // sets off from home to the object.
    ASSERT_TRUE(StepUntil([&] { return Body().Walks.size() == 2; }, 5));
    EXPECT_FLOAT_EQ(Body().Walks[0].X, 0);
    // It carries the cost there in a box.
    EXPECT_FLOAT_EQ(Body().Walks[1].X, 4);
    EXPECT_EQ(Body().MoveType, static_cast<float>(EMoveType::Box));
    EXPECT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 15));
}

TEST_F(WorkerControllerTest, AWorkerWithoutAHomeSaysSoAndStays) {
    Body().Home = nullptr;

    ControllerOf(Body()).GoHomeTask(0);
    StepSeconds(1);

    // Taking the errors also lets the test demand exactly one, so a message repeated frame after
    // frame would fail.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0],
                HasSubstr("WorkerController: Can't go Home, WorkerProviderBuildings is NULL. Worker: Worker"));
    EXPECT_TRUE(Body().Walks.empty());
}

TEST_F(WorkerControllerTest, AWorkerWhoseHomeIsGoneHandsInWhereItWorked) {
    FakeTarget& target = Target(2);
    const TaskPtr task = Tap(target);
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Running; }, 10));
    // The home vanishes after the worker has started, so the task was accepted normally and only
    // the hand-in is affected.
    Body().Home = nullptr;

    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 3));

    // The load is not lost with the home: both wood reach the stock without a walk.
    EXPECT_EQ(Wood(), 2);
    EXPECT_EQ(Body().GetWorkerState(), EWorkerState::Free);
    // Released, it cannot go home, and says so.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't go Home")));
}

TEST_F(WorkerControllerTest, TheExitSequenceDancesAndWalksOutFasterAndHidden) {
    SceneObject& exit = ObjectAt(3);

    ControllerOf(Body()).StartExitSequence(exit, 0.5f);
    Step();

    EXPECT_EQ(Body().GetState(), EAIAnimationState::Dancing);
    EXPECT_TRUE(Body().IgnoresPause);
    EXPECT_EQ(Body().GetWorkerState(), EWorkerState::Busy);
    // The worker is hidden only on reaching the exit, as the position check shows; the installer
    // binds HideOnExit as true.
    ASSERT_TRUE(StepUntil([&] { return !Body().Visible; }, 5));
    EXPECT_NEAR(Body().Self().GetPosition().X, 3, 0.1);
    // The exit's factor of 2 is still in force after the worker has been hidden.
    EXPECT_EQ(Body().GetMovementMultiplier(), 2);
}

TEST_F(WorkerControllerTest, ATapOnTheWorkerReachesItsListeners) {
    int taps = 0;
    WorkerController& controller = ControllerOf(Body());
    // The body's address is the key of the subscription, and the same key removes it below, so the
    // second tap is not counted.
    controller.GetTapEvent().Add(&Body(), [&] { ++taps; });

    controller.Tap();
    controller.GetTapEvent().Remove(&Body());
    controller.Tap();

    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Game
