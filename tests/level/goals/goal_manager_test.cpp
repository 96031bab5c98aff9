/*
 * Runs goals inside a loaded level and drives them with signals and stock changes, then reads both
 * the goals and the signals sent in answer. GetCurrentCount is what is still missing, so it falls
 * to 0 as a goal completes. The lists from Record are references that go on filling, so a test
 * takes them before the steps it watches. Goals can be looked up only after StartLevel has built
 * them.
 */
#include "level/goals/goal_manager.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "level/goals/goal_signals.h"
#include "level/goals/worker_home_signals.h"
#include "level/timer/time_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/level/goals/goal_level_test.h"
#include "tests/map/level_doubles.h"

namespace Game {
namespace {

using namespace testing;

class GoalManagerTest : public Fakes::GoalLevelTest {
protected:
    static GoalManager& Goals() { return Get<GoalManager>(); }

    // Sends the two closing statuses by hand, without a worker or the task queue. The pair counts
    // once: a goal with two targets goes from 2 to 1.
    void FinishTaskOn(ITaskTarget& target) {
        const auto task =
            std::make_shared<Task>(&target, ResourceStacks{}, 0.0f, ETaskPriority::Low, false, ETaskType::Sync);
        Bus().Fire(TaskStatusChangedSignal{task, ETaskStatus::Finished});
        Bus().Fire(TaskStatusChangedSignal{task, ETaskStatus::Done});
    }
};

TEST_F(GoalManagerTest, BuildsTheListUpToTheFirstDefinitionWithoutAType) {
    const auto& created = Record<GoalCreatedSignal>();
    // The second text has a type that is no exact kind, so it is passed over and reading goes on.
    // The third has no type and ends the list, so the valid fourth one is not reached, and one
    // goal remains.
    StartLevel({"type=task\nguids=logs,logs,nothing\nicon=\"goal_logs\"", "type=Event\nevent=x", "hidden=true",
                "type=task\nguids=rocks"},
               {"logs", "rocks"});

    ASSERT_EQ(created.size(), 1);
    const IGoal& goal = *Goals().GetCurrentGoals().at(0);
    EXPECT_EQ(goal.GetGoalIcon(), "goal_logs");
    // A target matched by two tags is listed twice; a tag that matches nothing adds none.
    EXPECT_EQ(goal.GetTotalCount(), 2);
    EXPECT_EQ(Goals().GetAllGoals().size(), 1);
}

TEST_F(GoalManagerTest, AnEventGoalCompletesOnItsLastEventAndHearsNoMore) {
    const auto& updates = Record<GoalProgressUpdated>();
    const auto& completed = Record<GoalCompleteSignal>();
    const auto& all = Record<AllGoalsCompletedSignal>();
    StartLevel({"type=event\nevent=door_open\ncount=3\nhidden=true", "type=event\nevent=bell\ncount=1"}, {"door_open"});
    IGoal& doors = *Goals().GetCurrentGoals().at(0);

    // The count falls from 3 to 2 and the target is used up, but the false keeps the goal hidden.
    // The later signals leave that argument out, and the first that matches reveals the goal.
    Bus().Fire(GoalEventSignal{"door_open", &ObjectTagged(0), false});
    EXPECT_TRUE(doors.IsHidden());
    EXPECT_TRUE(doors.GetAliveGoalTargets().empty());
    // Event names are compared with their case, so this one changes nothing.
    Bus().Fire(GoalEventSignal{"Door_open"});
    Bus().Fire(GoalEventSignal{"door_open"});
    EXPECT_FALSE(doors.IsHidden());
    EXPECT_EQ(doors.GetCurrentCount(), 1);
    Bus().Fire(GoalEventSignal{"door_open"});
    // The goal reached 0 with the event before, so this fourth match sends no update and the total
    // stays at three.
    Bus().Fire(GoalEventSignal{"door_open"});

    EXPECT_EQ(updates.size(), 3);
    ASSERT_EQ(completed.size(), 1);
    EXPECT_EQ(completed[0].Goal, &doors);
    EXPECT_TRUE(all.empty());
    Bus().Fire(GoalEventSignal{"bell"});
    EXPECT_EQ(all.size(), 1);
    EXPECT_TRUE(Goals().GetCurrentGoals().empty());
}

TEST_F(GoalManagerTest, ACountGoalFollowsTheStockFromItsNextChangeAndCanCompleteAgain) {
    const auto& completed = Record<GoalCompleteSignal>();
    const auto& all = Record<AllGoalsCompletedSignal>();
    // Has to be set before StartLevel, which hands a copy of Settings to the provider.
    Settings.ResourcesOnStart = {{4, EResourceType::Wood}};
    StartLevel({"type=count\nresource=Wood\ncount=10"});
    const IGoal& wood = *Goals().GetCurrentGoals().at(0);

    // The 4 wood of the start are not counted yet. A change of any resource makes the goal read
    // the stock, so one food brings it to 10 - 4 = 6.
    EXPECT_EQ(wood.GetCurrentCount(), 10);
    Collect(EResourceType::Food, 1);
    EXPECT_EQ(wood.GetCurrentCount(), 6);
    Collect(EResourceType::Wood, 6);
    EXPECT_TRUE(wood.IsComplete());
    EXPECT_EQ(completed.size(), 1);

    // The stock drops from 10 to 8, which reopens the goal with 2 missing. Three more wood make
    // 11, and both completion signals are sent a second time.
    Spend(EResourceType::Wood, 2);
    EXPECT_EQ(wood.GetCurrentCount(), 2);
    Collect(EResourceType::Wood, 3);
    EXPECT_EQ(completed.size(), 2);
    EXPECT_EQ(all.size(), 2);
}

TEST_F(GoalManagerTest, ATaskGoalCountsATaskThatEndsAfterItsObjectIsGone) {
    StartLevel({"type=task\nguids=logs,rocks\nhidden=true"}, {"logs", "rocks"});
    IGoal& goal = *Goals().GetCurrentGoals().at(0);
    Fakes::GoalObject& logs = ObjectTagged(0);

    logs.Object().Destroy();
    Step();
    ASSERT_EQ(logs.GetSceneObject(), nullptr);
    // The target has no scene object any more, so the goal has to know it by the target itself.
    FinishTaskOn(logs);

    EXPECT_EQ(goal.GetCurrentCount(), 1);
    EXPECT_TRUE(goal.IsCompleteTarget(logs));
    EXPECT_FALSE(goal.IsHidden());
    // A target counts once, however often its tasks end.
    FinishTaskOn(logs);
    EXPECT_EQ(goal.GetCurrentCount(), 1);

    // Taking away a target that is still open counts it as done: the last 1 becomes 0 and the goal
    // completes.
    EXPECT_TRUE(Goals().RemoveTargetFromGoals(ObjectTagged(1)));
    EXPECT_TRUE(goal.IsComplete());
}

TEST_F(GoalManagerTest, AHammerFinishesATaskGoalsTargetButOnlyDropsAnEventGoalsTarget) {
    const auto& updates = Record<GoalProgressUpdated>();
    StartLevel({"type=task\nguids=logs\nhidden=true", "type=event\nevent=bell\ncount=2"}, {"logs", "bell"});
    IGoal& logs = *Goals().GetCurrentGoals().at(0);
    IGoal& bell = *Goals().GetCurrentGoals().at(1);

    // Only the two finishing bonuses count, and only on the goal's own objects.
    Bus().Fire(BonusAppliedSignal{BonusType::Acceleration, &ObjectTagged(0).Object()});
    // The hammer hits the event goal's object, so the task goal stays at 1. The event goal loses
    // its target but keeps its count of 2, and no update is sent.
    Bus().Fire(BonusAppliedSignal{BonusType::MultifunctionalHammer, &ObjectTagged(1).Object()});
    EXPECT_EQ(logs.GetCurrentCount(), 1);
    EXPECT_TRUE(updates.empty());

    Bus().Fire(BonusAppliedSignal{BonusType::FireworksStrikeBonus, &ObjectTagged(0).Object()});
    EXPECT_TRUE(logs.IsComplete());
    EXPECT_FALSE(logs.IsHidden());
    ASSERT_THAT(updates, SizeIs(1));
    EXPECT_EQ(updates[0].Goal, &logs);

    EXPECT_TRUE(bell.GetAliveGoalTargets().empty());
    EXPECT_EQ(bell.GetCurrentCount(), 2);
}

TEST_F(GoalManagerTest, CitizensHeadingHomeForEveryMissingGoalStopTheClock) {
    StartLevel({"type=event\nevent=bell\ncount=2", "type=event\nevent=gong\ncount=1"});
    const auto& stops = Record<LevelTimerStopSignal>();
    Fakes::FakeWorker citizens[3];
    Fakes::FakeWorker worker;
    for (Fakes::FakeWorker& citizen : citizens) {
        citizen.Type = EWorkerType::Citizen;
    }

    // Three citizens are needed, 2 for bell and 1 for gong. The plain worker is not counted, and
    // the first citizen drops out on arriving home, so the third one to set out makes only two
    // under way. When the first sets out again there are three, and the clock stops.
    Bus().Fire(WorkerMovingToHomeSignal{&citizens[0]});
    Bus().Fire(WorkerMovingToHomeSignal{&worker});
    Bus().Fire(WorkerMovingToHomeSignal{&citizens[1]});
    Bus().Fire(WorkerMovedToHomeSignal{&citizens[0]});
    Bus().Fire(WorkerMovingToHomeSignal{&citizens[2]});
    EXPECT_THAT(stops, IsEmpty());

    Bus().Fire(WorkerMovingToHomeSignal{&citizens[0]});
    ASSERT_THAT(stops, SizeIs(1));
    EXPECT_TRUE(stops[0].IsStop);
}

}  // namespace
}  // namespace Game
