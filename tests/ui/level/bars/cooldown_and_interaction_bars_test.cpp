/*
 * Checks the bars that show time passing over level objects: cooldowns, running jobs and building
 * upgrades. Most tests skip the real gameplay and fire the signals themselves with a stand-alone
 * target, then step the clock and compare the fill with the share of time that has passed. Changes
 * of game state and the pause are used to see when bars hide, hold still or go. The last test lets
 * a real worker do a real job, because it is about the bar's place on screen.
 */
#include "engine/container/signal_bus.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/cooldown_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "meta/boosters/upgrade_building_signal.h"
#include "tests/level/authoring/level_test.h"
#include "tests/map/level_doubles.h"
#include "ui/level/bars/cooldown_bar_manager.h"
#include "ui/level/bars/interaction_bar_manager.h"
#include "workers/worker.h"

namespace Game {
namespace {

using namespace testing;

class LevelBarsTest : public Testing::LevelTest {
protected:
    LevelBarsTest() {
        PlayLevel(0);
        Step(2);
        // Any state in the level will do, as the cooldown tests use it only as the key of a bar.
        // It is null if the level has none, so they check it first.
        _state = Scenes::FindComponent<BaseState>();
    }

    // Stands in for the task manager: the status is set first and then announced, so a listener
    // that reads the task sees the same status as in the signal. The caller gets the task back to
    // look up its bar and to finish it later.
    std::shared_ptr<Task> Run(Fakes::FakeTarget& target) {
        auto task = std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
        task->SetStatus(ETaskStatus::Running);
        Bus().Fire(TaskStatusChangedSignal{task, ETaskStatus::Running});
        return task;
    }

    // The interaction time is the length of the job that the bar has to fill over.
    Fakes::FakeTarget& Target(float interactionTime) {
        SceneObject& object = SceneObject::Create("Job");
        auto& target = object.AddComponent<Fakes::FakeTarget>();
        target.Object = &object;
        target.Balance.InteractionTime = interactionTime;
        return target;
    }

    BaseState* _state = nullptr;
};

TEST_F(LevelBarsTest, ACooldownDrainsInPlayAndWaitsHiddenBeforeIt) {
    ASSERT_NE(_state, nullptr);
    // The cooldown has 3 s left of 6, so the bar starts half full and drains from there.
    Bus().Fire(CooldownStartSignal{_state, 3, 6});
    CooldownBar* bar = Get<CooldownBarManager>().FindBar(_state);
    ASSERT_NE(bar, nullptr);
    // A second start for the same object must not restart the bar. After 1.5 s the first cooldown
    // has 1.5 of 6 s left, a fill of 0.25, while one of 1 s would already be empty.
    Bus().Fire(CooldownStartSignal{_state, 1, 1});
    StepSeconds(1.5f);
    EXPECT_NEAR(bar->GetFill(), 0.25f, 0.02f);

    Get<GameManager>().ChangeState(GameState::PreGameplay);
    EXPECT_FALSE(bar->Object().IsActiveSelf());
    // This second passes while the bar is hidden before play, where the cooldown waits.
    StepSeconds(1);
    Get<GameManager>().ChangeState(GameState::Gameplay);
    EXPECT_TRUE(bar->Object().IsActiveSelf());
    // The 1.5 s that were left run out within these 2 s, and the fill stops at zero.
    StepSeconds(2);
    EXPECT_EQ(bar->GetFill(), 0);

    Bus().Fire(CooldownStopSignal{_state});
    EXPECT_EQ(Get<CooldownBarManager>().FindBar(_state), nullptr);
    // A fresh bar is needed here, since the stop has just removed the old one and the end of the
    // game must be seen to remove a bar by itself.
    Bus().Fire(CooldownStartSignal{_state, 3, 6});
    Get<GameManager>().ChangeState(GameState::GameOver);
    EXPECT_EQ(Get<CooldownBarManager>().FindBar(_state), nullptr);
}

TEST_F(LevelBarsTest, AnAllAtOnceJobFillsAtItsWorkersPace) {
    auto& slow = Target(2);
    auto& instant = Target(0);
    auto& plain = Target(4);
    // Without a balance the 4 s given above are not used. The job then takes 1 s, which is why it
    // is half full after 0.5 s below.
    plain.HasBalance = false;
    auto job = Run(slow);
    // A job that takes no time gets no bar at all.
    EXPECT_EQ(Get<InteractionBarManager>().FindBar(*Run(instant)), nullptr);
    auto unbalanced = Run(plain);

    StepSeconds(0.5f);
    // Half a second of a 2 s job gives 0.5 / 2 = 0.25.
    EXPECT_NEAR(Get<InteractionBarManager>().FindBar(*job)->GetFill(), 0.25f, 0.03f);
    EXPECT_NEAR(Get<InteractionBarManager>().FindBar(*unbalanced)->GetFill(), 0.5f, 0.03f);

    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(0.5f);
    // The same fill as before the pause, although the clock was stepped by another half second.
    EXPECT_NEAR(Get<InteractionBarManager>().FindBar(*job)->GetFill(), 0.25f, 0.03f);
    Get<GamePauseManager>().SetGamePaused(false);

    job->SetStatus(ETaskStatus::Finished);
    Bus().Fire(TaskStatusChangedSignal{job, ETaskStatus::Finished});
    EXPECT_EQ(Get<InteractionBarManager>().FindBar(*job), nullptr);
    // The other job is still running, so its bar goes because of the victory and not because its
    // task ended.
    Get<GameManager>().ChangeState(GameState::Victory);
    EXPECT_EQ(Get<InteractionBarManager>().FindBar(*unbalanced), nullptr);
}

TEST_F(LevelBarsTest, ABuildingUpgradeShowsABarAsLongAsItsTasksCreationTime) {
    // The target's own 5 s are there to be told apart from the task's 2 s: after one second the
    // bar must read 1 / 2 = 0.5, where the target's time would give 0.2.
    auto& building = Target(5);
    // The upgrade effect makes its task with the length of the upgrade as its creation time.
    auto upgrade = std::make_shared<Task>(&building, ResourceStacks{}, 2, ETaskPriority::Low, false, ETaskType::Sync);
    Bus().Fire(FXUpgradeBuildingSignal{upgrade, ETaskStatus::Running});
    StepSeconds(1);
    ASSERT_NE(Get<InteractionBarManager>().FindBar(*upgrade), nullptr);
    EXPECT_NEAR(Get<InteractionBarManager>().FindBar(*upgrade)->GetFill(), 0.5f, 0.03f);

    Bus().Fire(FXUpgradeBuildingSignal{upgrade, ETaskStatus::Finished});
    EXPECT_EQ(Get<InteractionBarManager>().FindBar(*upgrade), nullptr);
}

TEST_F(LevelBarsTest, AJobsBarStandsClearOverTheHeadOfTheWorkerAtIt) {
    Tap("woodpile");
    const auto* target = Object("woodpile").GetComponentInChildren<ITaskTarget>();
    ASSERT_NE(target, nullptr);
    std::shared_ptr<Task> job;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The job is kept outside the lambda so that it outlives the wait. The bar has to be
            // awaited too, as it need not appear together with the task.
            job = Get<ITaskManager>().GetTaskForTarget(*target);
            return job != nullptr && Get<InteractionBarManager>().FindBar(*job) != nullptr;
        },
        30));
    ASSERT_EQ(job->GetAssignedWorkersCount(), 1);
    Step();
    const Vector3 feet = job->GetAssignedWorkers().front()->GetSceneObject()->GetPosition();
    // The head is taken as 1.6 units above the worker's feet and projected to the screen, where Y
    // grows upwards. The lower edge of the bar must lie above that point.
    const float headOnScreen = Camera::Main()->WorldToScreen(feet + Vector3{0, 1.6f, 0}).Y;
    const Rect bar = RectTransform::Of(Get<InteractionBarManager>().FindBar(*job)->Object()).GetScreenRect();
    EXPECT_GT(bar.Min.Y, headOnScreen);
}

}  // namespace
}  // namespace Game
