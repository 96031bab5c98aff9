/*
 * Runs the task manager on a small fake level and follows a task from the tap to its removal. A
 * tap passes a row of checks and puts a task in the queue; a tick then sends a worker, parks the
 * task with a busy one, or removes a task that is over. Two modes change this path: in multiclick
 * mode, where the tests begin, the cost is usually paid at the tap, while DisablePrediction
 * switches to normal mode, where it is paid when the worker comes. The stock, the path graph and
 * the workers are shared state that tests change between ticks, so the order of these changes and
 * of Step matters.
 */
#include "map/tasks/task_manager.h"

#include "engine/container/signal_bus.h"
#include "map/cancel/cancel_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/resource_manager.h"
#include "map/tasks/cancel_availability.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/map/level_map_test.h"

namespace Game {
namespace {

using namespace testing;
using Fakes::FakeTarget;
using Fakes::FakeWorker;

const ResourceStacks TwoWood{{2, EResourceType::Wood}};

class TaskManagerTest : public Fakes::LevelMapTest {
protected:
    // Every test starts with 5 Wood: one paid TwoWood leaves 3, and its refund makes 5 again.
    TaskManagerTest() { Stock().Push({{5, EResourceType::Wood}}); }

    static TaskManager& Queue() { return Get<TaskManager>(); }
    static ResourceManager& Stock() { return Get<ResourceManager>(); }
    static int Wood() { return Stock().GetResourceCount(EResourceType::Wood); }
    // Finds parked tasks as well as queued ones, and gives null once the tick has removed the
    // task.
    static TaskPtr TaskOf(const FakeTarget& target) { return Queue().GetTaskForTarget(target); }
};

TEST_F(TaskManagerTest, AMulticlickTapPaysAtOnceAndTheTickSendsTheNearestFreeWorker) {
    const auto& created = Record<TaskCreatedSignal>();
    const auto& borrowed = Record<TaskResourcesBorrowedSignal>();
    // The target stands at way point 5, so the worker at 6 must win over the one at 0 although it
    // was added later.
    FakeWorker& far = AddWorker(0);
    FakeWorker& near = AddWorker(6);
    // A paid task's way is measured from the home, where the cost is fetched.
    far.Home = near.Home = &AddHome(5);
    FakeTarget& target = AddTarget(5, TwoWood);

    // The first flag makes the task high, the second bars the player from cancelling it.
    ASSERT_TRUE(Queue().TryPushTask(target, false, false));
    EXPECT_EQ(Wood(), 3);
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(borrowed.size(), 1);
    EXPECT_EQ(created[0].Task->GetPriority(), ETaskPriority::Low);

    // The push only queued and paid; no worker moves before this tick.
    Step();
    EXPECT_EQ(near.Current, created[0].Task);
    EXPECT_EQ(far.Runs, 0);
    EXPECT_TRUE(created[0].Task->IsFirstWorkerAssigned(&near));
    // Still 5 - 2 = 3: sending the worker does not charge a second time.
    EXPECT_EQ(Wood(), 3);

    // While it is under way the same object is refused silently; once the work is over it may be tapped again.
    EXPECT_FALSE(Queue().TryPushTask(target, false, false));
    EXPECT_EQ(created.size(), 1);
    // Finished is enough to free the object for a new tap, with no tick in between. The 3 Wood
    // left cover the second cost of 2.
    Queue().SetTaskStatus(*created[0].Task, ETaskStatus::Finished);
    EXPECT_TRUE(Queue().TryPushTask(target, true, false));
    EXPECT_EQ(Queue().GetCurrentTasks().front()->GetPriority(), ETaskPriority::High);
    // The new task is the object's task, though the finished one comes first in the queue.
    EXPECT_EQ(TaskOf(target), Queue().GetCurrentTasks().front());
    EXPECT_NE(TaskOf(target), created[0].Task);
}

TEST_F(TaskManagerTest, ATapLeavesARecordThatTheCancelBonusTakesBackWithTheRefund) {
    const auto& commands = Record<CancelCommandCreatedSignal>();
    AddWorker(0).Home = &AddHome(0);
    FakeTarget& target = AddTarget(1, TwoWood);

    ASSERT_TRUE(Queue().TryPushTask(target, false, false));
    ASSERT_THAT(commands, SizeIs(1));
    EXPECT_TRUE(Get<ICancelAvailability>().IsAvailability());
    // Keeps the task alive through its own pointer, so its status can be read whatever the queue
    // does with it.
    const TaskPtr task = TaskOf(target);

    // The cancel arrives as a bonus signal over the bus and not through TryCancelTask, so this
    // also covers the recorded command.
    Bus().Fire(StartBonusSignal{BonusType::CancelTask});
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Cancelled);
    // 5 - 2 at the tap, + 2 from the refund.
    EXPECT_EQ(Wood(), 5);
}

TEST_F(TaskManagerTest, RefusesWithTheSignalOfTheFirstCheckThatFails) {
    // The recorders come before the pushes, as each refusal is told apart by which list grew.
    const auto& noFree = Record<TaskCreationFailedNotEnoughFreeWorkersSignal>();
    const auto& noStock = Record<TaskCreationFailedNotEnoughResourcesSignal>();
    const auto& blocked = Record<TaskCreationFailedPathBlockedSignal>();
    FakeTarget& dark = AddTarget(2);
    dark.IsLit = false;
    FakeTarget& forTwo = AddTarget(2, {}, 2);
    FakeTarget& dinosaurs = AddTarget(2);
    dinosaurs.Balance.WorkerType = EWorkerType::Dinosaur;
    FakeTarget& dear = AddTarget(3, {{9, EResourceType::Wood}, {1, EResourceType::Food}});
    FakeTarget& walledIn = AddTarget(6);
    AddWorker(1);
    AddWorker(7, EWorkerState::Busy);
    // Both workers' points are cut off from way point 6, so nobody can reach walledIn.
    Graph().SetStatus(6, 1, Path::EPathStatus::Blocked);
    Graph().SetStatus(6, 7, Path::EPathStatus::Blocked);

    // The unlit object is refused without a free-worker signal: the list below holds a single
    // entry, and that one is for the dinosaurs.
    EXPECT_FALSE(Queue().TryPushTask(dark, false, false));
    // In the multiclick case one worker of the kind will do for all of them, however busy.
    EXPECT_TRUE(Queue().TryPushTask(forTwo, false, false));
    // A level without a worker of the kind says that too few are free.
    EXPECT_FALSE(Queue().TryPushTask(dinosaurs, false, false));
    ASSERT_EQ(noFree.size(), 1);
    EXPECT_EQ(noFree[0].WorkerType, EWorkerType::Dinosaur);
    EXPECT_FALSE(Queue().TryPushTask(dear, false, false));
    ASSERT_EQ(noStock.size(), 1);
    // The signal carries the whole cost, 9 Wood and 1 Food, and not the 4 Wood and 1 Food that are
    // missing.
    EXPECT_EQ(noStock[0].Stacks, dear.Balance.Cost);
    EXPECT_FALSE(Queue().TryPushTask(walledIn, false, false));
    ASSERT_EQ(blocked.size(), 1);
    EXPECT_EQ(blocked[0].TaskTarget, &walledIn);
    EXPECT_EQ(blocked[0].Path->PathStatus, Path::EPathStatus::Blocked);

    Queue().DisablePrediction();
    FakeTarget& forTwoNow = AddTarget(4, {}, 2);
    // The same demand for two workers passed above in multiclick mode; in normal mode it fails, as
    // one of the two workers is busy.
    EXPECT_FALSE(Queue().TryPushTask(forTwoNow, false, false));
    EXPECT_EQ(noFree.size(), 2);
    // Refusals take nothing, and the one accepted task had no cost.
    EXPECT_EQ(Wood(), 5);
}

TEST_F(TaskManagerTest, InNormalModeATaskWaitsWithItsBusyWorkerAndPaysWhenItComes) {
    const auto& firstWorker = Record<TaskFirstWorkerAssignedSignal>();
    // Must come before the push, or the tap itself would take the 2 Wood.
    Queue().DisablePrediction();
    FakeWorker& worker = AddWorker(1);
    worker.Remaining = 0;
    FakeTarget& target = AddTarget(3, TwoWood);
    ASSERT_TRUE(Queue().TryPushTask(target, false, false));
    // Turned busy after the push, so that the tick finds a worker it can wait for but not send.
    worker.State = EWorkerState::Busy;

    Step();
    EXPECT_EQ(Wood(), 5);
    EXPECT_EQ(worker.Runs, 0);
    // A parked task leaves the current list, yet it is still found by its target and is still
    // pending.
    EXPECT_THAT(Queue().GetCurrentTasks(), IsEmpty());
    EXPECT_EQ(TaskOf(target)->GetStatus(), ETaskStatus::Pending);

    worker.State = EWorkerState::Free;
    Step();
    EXPECT_EQ(worker.Runs, 1);
    // The payment falls together with the run, 5 - 2 = 3, and the task is back in the current
    // list.
    EXPECT_EQ(Wood(), 3);
    EXPECT_EQ(firstWorker.size(), 1);
    EXPECT_EQ(Queue().GetCurrentTasks().size(), 1);
}

TEST_F(TaskManagerTest, AWorkerWaitsWithOneTaskAtATimeAndAnUnpaidWaitGivesNothingBack) {
    const auto& removed = Record<TaskRemovedSignal>();
    Queue().DisablePrediction();
    FakeWorker& worker = AddWorker(1, EWorkerState::Busy);
    worker.Remaining = 0;
    FakeTarget& first = AddTarget(3, TwoWood);
    FakeTarget& second = AddTarget(4);
    ASSERT_TRUE(Queue().TryPushTask(first, false, false));
    ASSERT_TRUE(Queue().TryPushTask(second, false, false));

    // The first tick parks the first task with the only worker. The second shows that the other
    // task is not parked with that same worker and stays in the queue.
    Step(2);
    EXPECT_THAT(Queue().GetCurrentTasks(), ElementsAre(TaskOf(second)));
    // A parked task still counts as the object's task, so a new tap on it would be a duplicate.
    EXPECT_FALSE(Queue().CheckTaskNotDuplicated(first));
    EXPECT_THAT(Queue().CheckFreeWorkerAvailable(second, {&worker}), IsEmpty());

    EXPECT_TRUE(Queue().TryCancelTask(first, false));
    // Nothing was paid while waiting, so the stock stays at 5 and does not rise to 7.
    EXPECT_EQ(Wood(), 5);
    // The cancel only marks the task; this tick drops it from the parked ones.
    Step();
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(TaskOf(first), nullptr);
}

TEST_F(TaskManagerTest, ATaskPaysOnceAndACancelGivesBackOnlyWhatWasPaid) {
    FakeWorker& worker = AddWorker(1, EWorkerState::Busy);
    FakeTarget& paid = AddTarget(3, TwoWood);
    FakeTarget& dinosaurWork = AddTarget(4, TwoWood);
    dinosaurWork.Balance.WorkerType = EWorkerType::Dinosaur;
    FakeWorker& dinosaur = AddWorker(2, EWorkerState::Busy);
    dinosaur.Type = EWorkerType::Dinosaur;
    // Half a second left is close enough for prediction, so the push below is accepted.
    dinosaur.Remaining = 0.5f;
    ASSERT_TRUE(Queue().TryPushTask(paid, false, false));
    ASSERT_TRUE(Queue().TryPushTask(dinosaurWork, false, false));
    // 3 and not 1: the worker's task paid at the tap, the dinosaurs' task did not.
    EXPECT_EQ(Wood(), 3);
    // From here the dinosaur no longer seems about to come free, so its task is not taken up after
    // the mode switch.
    dinosaur.Remaining = std::numeric_limits<float>::max();

    // A mode switch after the payment does not make it pay again when its worker comes.
    Queue().DisablePrediction();
    worker.State = EWorkerState::Free;
    Step();
    EXPECT_EQ(worker.Current, TaskOf(paid));
    EXPECT_EQ(Wood(), 3);

    // Recorded from here on, so that the list holds just the changes made by the cancels.
    const auto& statuses = Record<TaskStatusChangedSignal>();
    EXPECT_TRUE(Queue().TryCancelTask(paid, false));
    EXPECT_EQ(Wood(), 5);
    EXPECT_EQ(worker.Cancels, 1);
    // A second cancel of the same task changes nothing.
    EXPECT_TRUE(Queue().TryCancelTask(paid, false));
    EXPECT_EQ(Wood(), 5);
    EXPECT_EQ(statuses.size(), 1);

    // The dinosaurs' task took nothing in multiclick mode, so it gives nothing back.
    Queue().EnablePrediction();
    EXPECT_TRUE(Queue().TryCancelTask(dinosaurWork, false));
    // A refund based on the mode at cancel time would give 7 here; what counts is whether this
    // task paid.
    EXPECT_EQ(Wood(), 5);
}

TEST_F(TaskManagerTest, RefusesToCancelWhatThePlayerMayNotTakeBack) {
    // Busy and with no tick run, so the tasks stay as they were pushed.
    AddWorker(1, EWorkerState::Busy);
    FakeTarget& high = AddTarget(2);
    FakeTarget& proof = AddTarget(3);
    FakeTarget& handedOver = AddTarget(4, TwoWood);
    FakeTarget& none = AddTarget(5);
    ASSERT_TRUE(Queue().TryPushTask(high, true, false));
    ASSERT_TRUE(Queue().TryPushTask(proof, false, true));
    ASSERT_TRUE(Queue().TryPushTask(handedOver, false, false));

    // The high priority alone bars the cancel, though this task was pushed without the second
    // flag.
    EXPECT_FALSE(Queue().TryCancelTask(high, false));
    EXPECT_FALSE(Queue().TryCancelTask(proof, false));
    EXPECT_FALSE(Queue().TryCancelTask(none, false));
    // Blocks a task that could otherwise be cancelled, and is switched back on before the last
    // case needs it.
    Queue().ToggleCancel(false);
    EXPECT_FALSE(Queue().TryCancelTask(handedOver, false));
    Queue().ToggleCancel(true);

    // The object has taken the workers and ends the task itself: the workers are let go, the cost stays spent.
    FakeWorker helper;
    TaskOf(handedOver)->AssignWorker(&helper);
    Queue().SetTaskStatus(*TaskOf(handedOver), ETaskStatus::WaitingCancel);
    EXPECT_TRUE(Queue().TryCancelTask(handedOver, false));
    // 5 - 2 from the tap with no refund, unlike a cancel of a pending task.
    EXPECT_EQ(Wood(), 3);
    EXPECT_EQ(helper.Cancels, 1);
    EXPECT_EQ(TaskOf(handedOver)->GetAssignedWorkersCount(), 0);
}

TEST_F(TaskManagerTest, TheTickRemovesOneTaskAListAndRestsOutsidePlay) {
    const auto& removed = Record<TaskRemovedSignal>();
    AddWorker(1, EWorkerState::Busy);
    FakeTarget& first = AddTarget(2, TwoWood);
    FakeTarget& second = AddTarget(3);
    ASSERT_TRUE(Queue().TryPushTask(first, false, false));
    ASSERT_TRUE(Queue().TryPushTask(second, false, false));
    ASSERT_TRUE(Queue().TryCancelTask(first, false));
    ASSERT_TRUE(Queue().TryCancelTask(second, false));

    // Outside Gameplay even three ticks leave both cancelled tasks in the list.
    Get<GameManager>().ChangeState(GameState::Victory);
    Step(3);
    EXPECT_THAT(removed, IsEmpty());
    EXPECT_EQ(Queue().GetCurrentTasks().size(), 2);

    Get<GameManager>().ChangeState(GameState::Gameplay);
    // One removal a tick: two cancelled tasks need two ticks.
    Step();
    EXPECT_EQ(removed.size(), 1);
    Step();
    EXPECT_EQ(removed.size(), 2);
    // The refund was given at the cancel; the removal must not add it again.
    EXPECT_EQ(Wood(), 5);
}

TEST_F(TaskManagerTest, AParkedTaskThatLosesItsWayHomeIsCancelledWithItsRefund) {
    AddHome(0);
    FakeWorker& worker = AddWorker(1, EWorkerState::Busy);
    worker.Remaining = 0;
    FakeTarget& target = AddTarget(3, TwoWood);
    // Pushed while multiclick mode is on, so the task pays here. The switch below then lets the
    // tick park a task that is already paid.
    ASSERT_TRUE(Queue().TryPushTask(target, false, false));
    Queue().DisablePrediction();
    Step();
    ASSERT_THAT(Queue().GetCurrentTasks(), IsEmpty());

    // Changes the graph only; the parked task is checked again when the signal below arrives.
    Graph().SetStatus(3, 0, Path::EPathStatus::Blocked);
    Bus().Fire(PathChangedSignal{});

    // Cancelled by the signal itself, before another tick.
    EXPECT_EQ(TaskOf(target)->GetStatus(), ETaskStatus::Cancelled);
    // 5 - 2 at the tap, + 2 back, as this parked task had paid.
    EXPECT_EQ(Wood(), 5);
    const auto& removed = Record<TaskRemovedSignal>();
    Step();
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(TaskOf(target), nullptr);
    EXPECT_EQ(worker.Runs, 0);
}

TEST_F(TaskManagerTest, AParkedTaskRaisedToHighLeavesItsWorkerForTheHeadOfTheQueue) {
    Queue().DisablePrediction();
    FakeWorker& worker = AddWorker(1);
    worker.Remaining = 0;
    FakeTarget& target = AddTarget(3);
    ASSERT_TRUE(Queue().TryPushTask(target, false, false));
    worker.State = EWorkerState::Busy;
    Step();

    // Raising the priority moves the task from its waiting worker back into the queue; it is moved
    // and not copied, so the list holds one.
    Queue().SetTaskPriority(*TaskOf(target), ETaskPriority::High);
    EXPECT_EQ(Queue().GetCurrentTasks().size(), 1);
    EXPECT_TRUE(Queue().CheckTaskNotDuplicated(target) == false);

    worker.State = EWorkerState::Free;
    // Three ticks and one run: if the old wait with the worker were kept as well, the task could
    // start twice.
    Step(3);
    EXPECT_EQ(worker.Runs, 1);
    EXPECT_EQ(Queue().GetCurrentTasks().size(), 1);
}

TEST_F(TaskManagerTest, PredictionCountsWorkersAndGiftsThatComeWithinTheWindow) {
    FakeWorker& busy = AddWorker(1, EWorkerState::Busy);
    busy.Remaining = 1;
    FakeWorker& blocked = AddWorker(2);
    blocked.IsBlocked = true;
    FakeTarget& target = AddTarget(3);
    // The busy worker with 1 left falls within the window, while the free one is left out because
    // it is blocked.
    EXPECT_THAT(Queue().CheckFreeWorkerAvailable(target, {&busy, &blocked}), ElementsAre(&busy));

    // A running task whose workers finish within the window brings the wood that is missing.
    FakeTarget& forest = AddTarget(4);
    forest.Balance.Give = {{3, EResourceType::Wood}};
    ASSERT_TRUE(Queue().TryPushTask(forest, false, false));
    // Assigned by hand, without a tick, so the forest's task has a worker whose remaining time the
    // test controls.
    TaskOf(forest)->AssignWorker(&busy);
    busy.Remaining = 0.5f;
    FakeTarget& dear = AddTarget(5, {{7, EResourceType::Wood}});
    // 5 in stock and 3 expected from the forest make 8, enough for 7.
    EXPECT_TRUE(Queue().CheckRequireResourcesWithPrediction(dear));
    Queue().DisablePrediction();
    // In normal mode the expected gift does not count, and 5 is less than 7.
    EXPECT_FALSE(Queue().CheckRequireResourcesWithPrediction(dear));
    // Half a second left is too long for normal mode, although prediction accepted 1.
    EXPECT_THAT(Queue().CheckFreeWorkerAvailable(target, {&busy, &blocked}), IsEmpty());
}

TEST_F(TaskManagerTest, AWayHeldByAnObstacleWhoseTaskClearsItSoonCountsAsOpen) {
    const auto& blocked = Record<TaskCreationFailedPathBlockedSignal>();
    FakeWorker& worker = AddWorker(1);
    FakeTarget& rock = AddTarget(3);
    FakeTarget& beyond = AddTarget(6);
    SceneObject& stone = ObjectAt(-1);
    Graph().Block(6, 1, WayThrough({rock.Object}));

    // The rock has no task yet, so nothing says that it will go away.
    EXPECT_FALSE(Queue().TryPushTask(beyond, false, false));
    EXPECT_EQ(blocked.size(), 1);
    ASSERT_TRUE(Queue().TryPushTask(rock, false, false));
    // Pushing the rock's task is enough; no worker has started on it.
    EXPECT_THAT(Queue().CheckPathAvailableWithPrediction(beyond, {&worker}), ElementsAre(&worker));

    // An obstacle that stays, or one with something standing after it, holds the way for good.
    rock.WillUnblock = false;
    EXPECT_THAT(Queue().CheckPathAvailableWithPrediction(beyond, {&worker}), IsEmpty());
    rock.WillUnblock = true;
    Graph().Block(6, 1, WayThrough({rock.Object, &stone}));
    EXPECT_THAT(Queue().CheckPathAvailableWithPrediction(beyond, {&worker}), IsEmpty());
    // The same two obstacles in the other order: with the rock last, the stone before it does not
    // count.
    Graph().Block(6, 1, WayThrough({&stone, rock.Object}));
    EXPECT_THAT(Queue().CheckPathAvailableWithPrediction(beyond, {&worker}), ElementsAre(&worker));

    // Without taps queueing ahead, its workers must be about to finish.
    Queue().DisablePrediction();
    // The rock's task has no workers yet, so none of them can be too slow and the way still counts
    // as open.
    EXPECT_THAT(Queue().CheckPathAvailableWithPrediction(beyond, {&worker}), ElementsAre(&worker));
    FakeWorker clearing;
    clearing.Remaining = 0.5f;
    TaskOf(rock)->AssignWorker(&clearing);
    // Now there is a worker to judge, and its 0.5 is not soon enough in normal mode.
    EXPECT_THAT(Queue().CheckPathAvailableWithPrediction(beyond, {&worker}), IsEmpty());
    EXPECT_FALSE(Queue().CheckPathAvailableFromBuild(beyond, AddTarget(1)));
    Queue().EnablePrediction();
    // The 0.5 falls within the window again, so the same way counts as open. The second target
    // stands at way point 1, the other end of the blocked way.
    EXPECT_TRUE(Queue().CheckPathAvailableFromBuild(beyond, AddTarget(1)));
}

TEST_F(TaskManagerTest, AnEnergyDrinkIsLetThroughWhenEveryWorkerHasHadOne) {
    FakeWorker& worker = AddWorker(1);
    worker.DrinkEnergy();
    // 99 Wood against 5 in stock: without the drink's exception the cost check would refuse this.
    FakeTarget& drink = AddTarget(3, {{99, EResourceType::Wood}});
    drink.Balance.Give = {{1, EResourceType::EnergyDrink}};
    EXPECT_TRUE(Queue().CheckAbilityCreateTask(drink));
}

TEST_F(TaskManagerTest, AManyWorkerObjectTakesOneWorkerATapUpToItsCount) {
    const auto& created = Record<TaskCreatedSignal>();
    FakeWorker& first = AddWorker(1);
    FakeWorker& second = AddWorker(2);
    // A third free worker, so the third tap below fails because of the object's count of 2 and not
    // for want of workers.
    AddWorker(4);
    FakeTarget& field = AddTarget(3, TwoWood, 2);
    field.IsAtOnce = false;

    EXPECT_TRUE(Queue().TryPushManyWorkerTask(field));
    EXPECT_TRUE(Queue().TryPushManyWorkerTask(field));
    EXPECT_FALSE(Queue().TryPushManyWorkerTask(field));
    // Both taps went to one task; the second added a worker and created nothing.
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(Queue().GetManyWorkerTask(field)->GetAssignedWorkersCount(), 2);
    // Two of three workers were taken, so at least one of these two has run, and without a tick.
    // Which ones is left open.
    EXPECT_NE(first.Runs + second.Runs, 0);

    // Its leader walks off, cancelling it. It took nothing in multiclick mode, so its cancel gives nothing back when
    // the tick removes it. A tap before that starts a new task instead of sending a worker to the cancelled one.
    const int before = Wood();
    const TaskPtr cancelled = Queue().GetManyWorkerTask(field);
    IWorker* leader = cancelled->GetAssignedWorkers().front();
    // The leader is taken off before the status changes, which leaves one worker on the old task.
    cancelled->TryDeleteAssignedWorker(leader);
    leader->CancelTask();
    Queue().SetTaskStatus(*cancelled, ETaskStatus::Cancelled);
    // The cancelled task is still waiting for the tick to remove it, but is no longer offered for
    // joining.
    EXPECT_EQ(Queue().GetManyWorkerTask(field), nullptr);
    EXPECT_TRUE(Queue().TryPushManyWorkerTask(field));
    // Still 1: the new tap's worker did not join the old task.
    EXPECT_EQ(cancelled->GetAssignedWorkersCount(), 1);
    EXPECT_EQ(created.size(), 2);
    Step();
    EXPECT_EQ(Wood(), before);
    EXPECT_EQ(Queue().GetManyWorkerTask(field), created[1].Task);
}

TEST_F(TaskManagerTest, FastTasksStartOneATickAndDroppedWorkersLeaveTheirTask) {
    const auto& removed = Record<TaskRemovedSignal>();
    FakeTarget& one = AddTarget(2);
    FakeTarget& two = AddTarget(3);
    // No worker or home exists at this point; fast tasks do without both.
    ASSERT_TRUE(Queue().TryPushFastTask(one));
    ASSERT_TRUE(Queue().TryPushFastTask(two));
    Step();
    EXPECT_EQ(one.Starts, 1);
    EXPECT_EQ(two.Starts, 0);
    Step();
    EXPECT_EQ(two.Starts, 1);
    // Each fast task started and was removed in the same tick, so two ticks clear both.
    EXPECT_EQ(removed.size(), 2);

    AddHome(0);
    FakeWorker& worker = AddWorker(1);
    FakeTarget& old = AddTarget(4);
    ASSERT_TRUE(Queue().TryPushTask(old, false, false));
    // The tick gives the worker a task, which the drop below then has to end.
    Step();
    const TaskPtr oldTask = worker.Current;
    ASSERT_NE(oldTask, nullptr);
    FakeTarget& droppable = AddTarget(5);
    droppable.Balance.HandleType = EHandleType::DragAndDrop;
    FakeTarget& wrongKind = AddTarget(6);
    wrongKind.Balance.HandleType = EHandleType::DragAndDrop;
    wrongKind.Balance.WorkerType = EWorkerType::Cloud;

    // The object wants a Cloud, which this worker is not. The refusal comes first, so the worker
    // is still on its old task for the next drop.
    EXPECT_FALSE(Queue().TryPushDropTask(wrongKind, worker));
    EXPECT_TRUE(Queue().TryPushDropTask(droppable, worker));
    // Ended as Done and not as Cancelled: the worker was pulled away by a drop, not by a cancel.
    EXPECT_EQ(oldTask->GetStatus(), ETaskStatus::Done);
    EXPECT_EQ(worker.Current->GetMainTarget(), &droppable);
}

TEST_F(TaskManagerTest, ARedropWithoutAFreeWorkerTakesTheNearestOneBusyElsewhere) {
    FakeTarget& droppable = AddTarget(6);
    droppable.Balance.HandleType = EHandleType::DragAndDrop;
    FakeTarget& elsewhere = AddTarget(1);
    const auto busyOn = [&](int wayPoint, FakeTarget& target) -> FakeWorker& {
        FakeWorker& worker = AddWorker(wayPoint, EWorkerState::Busy);
        // The task is set on the worker directly and never enters the queue, so no tick or payment
        // takes part.
        worker.Current =
            std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
        return worker;
    };
    // The closest of all to way point 6, but already at work on this object, so it must be passed
    // over.
    FakeWorker& onThisObject = busyOn(5, droppable);
    FakeWorker& far = busyOn(2, elsewhere);
    FakeWorker& near = busyOn(3, elsewhere);
    // As near, but registered later.
    FakeWorker& second = busyOn(3, elsewhere);
    // Kept because the redrop replaces near.Current, and the old task's status is checked
    // afterwards.
    const TaskPtr nearTask = near.Current;

    ASSERT_TRUE(Queue().TryPushRedropTask(droppable));
    EXPECT_EQ(near.Current->GetMainTarget(), &droppable);
    EXPECT_EQ(nearTask->GetStatus(), ETaskStatus::Done);
    // Run counts do not go below zero, so a sum of 0 means that none of the three was sent.
    EXPECT_EQ(far.Runs + onThisObject.Runs + second.Runs, 0);
}

}  // namespace
}  // namespace Game
