#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "level/deadlock/deadlock_manager.h"
#include "level/deadlock/deadlock_signals.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "map/cameras/i_main_camera.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/view/i_light_system.h"
#include "tests/level/play/play_test.h"
#include "tests/support/screenshot.h"
#include "workers/worker.h"

namespace Game {
namespace {

/// The second level: one worker at first, a cottage to upgrade for the second, a boulder that takes two, and smoke over
/// the stump behind it.
class SecondLevelPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { Play(1); }

    /// Four portions of wood, and the cottage's upgrade with them.
    void UpgradeTheCottage() {
        for (int portion = 0; portion < 4; ++portion) {
            Work("woodpile");
        }
        Work("cottage");
        ASSERT_TRUE(StepUntil([] { return Workers().size() == 2; }, 5));
    }

    static bool IsLit(const std::string& name) {
        return Get<ILightSystem>().IsPointLighted(Object(name).GetPosition().XY());
    }

    /// Whether the picture shows the smoke's lavender grey where the object stands.
    static bool LooksSmoky(const std::string& name) {
        const Engine::Vector3 at = Object(name).GetPosition();
        const Engine::Color color = Testing::Screenshot().At(Get<IMainCamera>().GetView()->WorldToScreen(at));
        const float spread = std::max({color.R, color.G, color.B}) - std::min({color.R, color.G, color.B});
        return spread < 0.15f && color.B >= color.G && color.R > 0.5f;
    }
};

TEST_F(SecondLevelPlayTest, AnUpgradedHomeAddsAWorkerAndTwoWorkersRollTheBoulderTogether) {
    const std::vector<TaskCreationFailedNotEnoughFreeWorkersSignal>& tooFew =
        Record<TaskCreationFailedNotEnoughFreeWorkersSignal>();
    ASSERT_EQ(Workers().size(), 1u);
    EXPECT_EQ(Order("boulder"), nullptr);
    EXPECT_EQ(tooFew.size(), 1u);

    UpgradeTheCottage();

    EXPECT_EQ(StateOf("cottage"), "Chimney");
    EXPECT_EQ(Stock(EResourceType::Wood), 0);
    // At its highest level the cottage takes no more orders.
    EXPECT_EQ(Order("cottage"), nullptr);
    const std::shared_ptr<Task> boulder = Order("boulder");
    ASSERT_NE(boulder, nullptr);
    ASSERT_TRUE(StepUntil([&] { return boulder->GetStatus() == ETaskStatus::Running; }, 60));
    EXPECT_EQ(boulder->GetAssignedWorkersCount(), 2);
    for (const IWorker* worker : boulder->GetAssignedWorkers()) {
        EXPECT_LT((worker->GetSceneObject()->GetPosition() - Object("boulder").GetPosition()).XY().Length(), 1.5f);
    }
    ASSERT_TRUE(Finish(boulder));
    EXPECT_EQ(StateOf("boulder"), "Rolled");
}

TEST_F(SecondLevelPlayTest, TheStumpUnderTheSmokeTakesNoOrderUntilTheBoulderLetsTheLightThrough) {
    const std::vector<TaskCreationFailedPathBlockedSignal>& blocked = Record<TaskCreationFailedPathBlockedSignal>();
    EXPECT_TRUE(IsLit("boulder"));
    EXPECT_FALSE(IsLit("stump"));
    EXPECT_TRUE(LooksSmoky("stump"));
    EXPECT_FALSE(LooksSmoky("woodpile"));
    EXPECT_FALSE(LooksSmoky("cottage"));

    // The smoke refuses it before its blocked way is looked at.
    EXPECT_EQ(Order("stump"), nullptr);
    EXPECT_TRUE(blocked.empty());
    EXPECT_EQ(Stock(EResourceType::Food), 2);

    UpgradeTheCottage();
    Work("boulder");
    EXPECT_TRUE(IsLit("stump"));
    StepSeconds(2);
    EXPECT_FALSE(LooksSmoky("stump"));
    ASSERT_NE(Order("stump"), nullptr);
    EXPECT_TRUE(StepUntil([] { return State() == GameState::Victory; }, 60));
}

TEST_F(SecondLevelPlayTest, TheFenceNoGoalNeedsIsNoDeadlockOnceTheLastGoalIsMet) {
    const std::vector<DeadlockSignal>& deadlocks = Record<DeadlockSignal>();
    UpgradeTheCottage();
    Work("woodpile");
    Work("boulder");
    StepSeconds(2);
    // The woodpile is bare, and the food goes to the stump, the last goal: the level is won, and it is not stuck while
    // the win is shown.
    Work("stump");
    ASSERT_EQ(Stock(EResourceType::Food), 0);
    ASSERT_TRUE(StepUntil([] { return CompletedGoals().size() == 2; }, 30));
    EXPECT_FALSE(Get<DeadlockManager>().FindDeadlock());
    EXPECT_TRUE(StepUntil([] { return State() == GameState::Victory; }, 60));
    EXPECT_TRUE(deadlocks.empty());
}

TEST_F(SecondLevelPlayTest, TheFenceTakesTheLogThatTheCottageLeavesOverSoNoJobStrandsTheStump) {
    const std::vector<DeadlockSignal>& deadlocks = Record<DeadlockSignal>();
    // Mended first, with the first log: the four that the roof wants are still in the pile, and the food is the
    // stump's.
    Work("woodpile");
    Work("fence");
    UpgradeTheCottage();
    Work("boulder");
    EXPECT_EQ(Stock(EResourceType::Food), 2);
    ASSERT_NE(Order("stump"), nullptr);
    EXPECT_TRUE(StepUntil([] { return State() == GameState::Victory; }, 60));
    EXPECT_TRUE(deadlocks.empty());
}

TEST_F(SecondLevelPlayTest, TheTimeRunsOutOneSecondPastZero) {
    const std::vector<TimeoutSignal>& timeouts = Record<TimeoutSignal>();
    ASSERT_NE(Order("woodpile"), nullptr);
    const float fullTime = Get<TimeManager>().GetFullTime();

    StepSeconds(fullTime);
    EXPECT_TRUE(timeouts.empty());
    EXPECT_EQ(Get<TimeManager>().GetRestTime(), 0);
    ASSERT_TRUE(StepUntil([&] { return !timeouts.empty(); }, 1.1));

    StepSeconds(2);
    EXPECT_EQ(timeouts.size(), 1u);
    // TODO: expect `GameOver` and no more orders once the fail window, which ends the level, exists.
}

}  // namespace
}  // namespace Game
