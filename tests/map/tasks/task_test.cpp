/*
 * Checks how a task ranks against another, how its assigned workers decide its pace and readiness,
 * when its running time is recorded and which target it reports. The fixture's helper builds tasks
 * with a null target and a cost of two wood, so these cases need no map. The last case builds its
 * own task, because there the target is what matters.
 */
#include "map/tasks/task.h"

#include <limits>

#include "map/tasks/task_target.h"
#include "tests/map/level_doubles.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;
using Fakes::FakeWorker;

class TaskTest : public Testing::EngineTest {
protected:
    static Task Make(float createTime, ETaskPriority priority = ETaskPriority::Low,
                     ETaskStatus status = ETaskStatus::Pending) {
        Task task(nullptr, {{2, EResourceType::Wood}}, createTime, priority, false, ETaskType::Sync);
        task.SetStatus(status);
        return task;
    }
};

TEST_F(TaskTest, WorkUnderWayComesFirstThenHighThenOlder) {
    struct Case {
        Task First;
        Task Second;
        int Expected;
    };
    // A negative result puts the first task ahead. State outweighs priority and priority outweighs
    // age: the low running task created at 5 beats the high pending one created at 1, and a
    // finished task also goes ahead of a pending one.
    const Case cases[] = {
        {Make(5, ETaskPriority::Low, ETaskStatus::Running), Make(1, ETaskPriority::High), -1},
        {Make(1, ETaskPriority::High), Make(5, ETaskPriority::Low, ETaskStatus::Finished), 1},
        {Make(5, ETaskPriority::High), Make(1, ETaskPriority::Low), -1},
        {Make(1), Make(5), -1},
        {Make(5), Make(1), 1},
        {Make(3), Make(3), 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.First.CompareTo(&each.Second), each.Expected);
        // Swapping the operands must flip the sign, as a sort needs a consistent order; a tie
        // stays 0 both ways.
        EXPECT_EQ(each.Second.CompareTo(&each.First), -each.Expected);
    }
    EXPECT_EQ(Make(1).CompareTo(nullptr), -1);
}

TEST_F(TaskTest, TheFastestWorkerSetsThePaceAndAllMustBeReady) {
    Task task = Make(0);
    FakeWorker steady;
    FakeWorker quick;
    quick.Interact = 1.5f;
    EXPECT_EQ(task.GetTotalMultiplier(), 1);
    EXPECT_TRUE(task.IsAllWorkersReady());

    task.AssignWorker(&steady);
    task.AssignWorker(&quick);
    // Only the second worker reports ready, so the task as a whole is not ready until the first
    // one is removed below.
    task.SetWorkerReady(&quick);

    EXPECT_EQ(task.GetTotalMultiplier(), 1.5f);
    EXPECT_TRUE(task.IsFirstWorkerAssigned(&steady));
    EXPECT_FALSE(task.IsFirstWorkerAssigned(&quick));
    EXPECT_FALSE(task.IsAllWorkersReady());
    EXPECT_TRUE(task.TryDeleteAssignedWorker(&steady));
    EXPECT_FALSE(task.TryDeleteAssignedWorker(&steady));
    EXPECT_TRUE(task.IsAllWorkersReady());
    // Removing the first worker moves the next one up into its place.
    EXPECT_TRUE(task.IsFirstWorkerAssigned(&quick));
}

TEST_F(TaskTest, OnlyRunningStampsTheRunningTime) {
    Task task = Make(0);
    EXPECT_EQ(task.GetRunningTime(), Task::NotRunning);
    EXPECT_FALSE(task.IsCostPaid());

    task.SetStatus(ETaskStatus::Running);
    const float started = task.GetRunningTime();
    task.SetStatus(ETaskStatus::Finished);

    EXPECT_NE(started, Task::NotRunning);
    EXPECT_EQ(task.GetRunningTime(), started);
    EXPECT_EQ(task.GetBorrowedResources(), (ResourceStacks{{2, EResourceType::Wood}}));
}

TEST_F(TaskTest, TheCustomTargetStandsInUntilRemoved) {
    // These addresses only need to differ. No object lies behind them, so nothing this test calls
    // may dereference a target.
    auto* main = reinterpret_cast<ITaskTarget*>(0x10);
    auto* elsewhere = reinterpret_cast<ITaskTarget*>(0x20);
    Task task(main, {}, 0, ETaskPriority::Low, false, ETaskType::Sync);

    task.SetCustomTarget(elsewhere);
    EXPECT_EQ(task.GetTarget(), elsewhere);
    EXPECT_EQ(task.GetMainTarget(), main);
    task.RemoveCustomTarget();
    EXPECT_EQ(task.GetTarget(), main);
}

}  // namespace
}  // namespace Game
