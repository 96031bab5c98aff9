/*
 * Checks how the animation state of a worker turns into the parameters, facing and clips of its
 * figures. Tests set a state through Animation() and read the result from the Animator that
 * Figure() finds under the worker by the name of a facing. Other tests change the look, pause the
 * game or raise an animator event by hand, to see that playback carries on or stops and which
 * blows reach the target of the task.
 */
#include "workers/animation/worker_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/figure_renderer.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/task.h"
#include "tests/map/level_doubles.h"
#include "tests/workers/worker_scene.h"
#include "workers/i_worker_view.h"
#include "workers/worker_model.h"

namespace Game {
namespace {

using namespace testing;

class WorkerAnimationTest : public WorkerSceneTest {
protected:
    WorkerAnimationTest() {
        LoadRoad(3);
        Worker = &AddWorker({2, 0, 0});
        Step();
    }

    IAIAnimationController& Animation() const { return Worker->GetAnimationController(); }
    // The figure is looked up anew on each call, so no reference from before a look change is
    // kept. The name must be that of an existing descendant, because the result is dereferenced
    // unchecked.
    Animator& Figure(std::string_view facing) const {
        return Worker->Object().FindDescendant(facing)->RequireComponent<Animator>();
    }

    WorkerFacade* Worker = nullptr;
};

TEST_F(WorkerAnimationTest, AWaveEndsStandingAndStatesWriteTheirParameters) {
    // It waved as it started, and stands.
    EXPECT_EQ(Animation().GetState(), EAIAnimationState::Staying);
    Animation().SetState(EAIAnimationState::Moving, false);
    Animation().SetMoveType(7);
    EXPECT_EQ(Figure("down_right").GetFloat("speed"), 1);
    EXPECT_EQ(Figure("down_right").GetFloat("move_type"), 7);

    // Welcome does not last as a state: it sets hello on the figure, and GetState gives Staying
    // straight away. The speed of 1 from Moving is back at 0 and the worker faces Bottom.
    Animation().SetState(EAIAnimationState::Welcome, false);
    EXPECT_EQ(Animation().GetState(), EAIAnimationState::Staying);
    EXPECT_TRUE(Figure("down").GetBool("hello"));
    EXPECT_EQ(Figure("down").GetFloat("speed"), 0);
    EXPECT_EQ(Worker->GetWorkerView().GetDirection(), eDirection::Bottom);

    // Standing again changes nothing, unless forced.
    Worker->GetWorkerView().SetDirection(eDirection::TopRight);
    // The view was turned by hand just before, so its direction tells whether the state was
    // applied again: TopRight means it was skipped, Bottom that it was written.
    Animation().SetState(EAIAnimationState::Staying, false);
    EXPECT_EQ(Worker->GetWorkerView().GetDirection(), eDirection::TopRight);
    Animation().SetState(EAIAnimationState::Staying, true);
    EXPECT_EQ(Worker->GetWorkerView().GetDirection(), eDirection::Bottom);

    Animation().SetState(EAIAnimationState::Sad, false);
    EXPECT_TRUE(Figure("down").GetBool("sad"));
    // A new state also has to clear the flag of the one before, or sad and dancing would both be
    // set.
    Animation().SetState(EAIAnimationState::Dancing, false);
    EXPECT_FALSE(Figure("down").GetBool("sad"));
    EXPECT_TRUE(Figure("down").GetBool("dancing"));
}

TEST_F(WorkerAnimationTest, ItFacesAlongItsWay) {
    // Only a negative X faces left and only a positive Y faces up, so zero counts as right and as
    // down: {0, 1} gives TopRight, {-1, 0} BottomLeft and {0, 0} BottomRight.
    const std::pair<Vector2, eDirection> cases[] = {
        {{0, 1}, eDirection::TopRight}, {{0, -1}, eDirection::BottomRight}, {{-1, 0}, eDirection::BottomLeft},
        {{-1, 1}, eDirection::TopLeft}, {{1, -1}, eDirection::BottomRight}, {{0, 0}, eDirection::BottomRight},
    };
    for (const auto& [direction, facing] : cases) {
        Animation().SetDirection(direction);
        EXPECT_EQ(Worker->GetWorkerView().GetDirection(), facing) << direction.X << ", " << direction.Y;
    }
}

TEST_F(WorkerAnimationTest, AStandingWorkerWavesEveryTenSecondsOfPlay) {
    StepSeconds(5);
    EXPECT_EQ(Figure("down").GetState(), "standing");
    // This brings the time to 10.2 seconds, just past the wave due at ten.
    StepSeconds(5.2);
    EXPECT_EQ(Figure("down").GetState(), "greeting");
    StepSeconds(5);
    // About 15 seconds have passed and the wave is over. Ten more would pass the next one, due at
    // 20, so a figure still standing shows that paused time is not counted.
    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(10);
    EXPECT_EQ(Figure("down").GetState(), "standing");
    EXPECT_EQ(Figure("down").Speed, 0);
    Get<GamePauseManager>().SetGamePaused(false);
    EXPECT_EQ(Figure("down").Speed, 1);
}

TEST_F(WorkerAnimationTest, ALookChangeAtWorkKeepsTheWorkGoing) {
    // The kind of work is chosen before the state is set; here 3 leads to the clip "chop".
    Animation().SetInteractAnimation(3);
    Animation().SetState(EAIAnimationState::Working, false);
    Worker->SetSkin(WorkerSkinType::Simple);
    StepSeconds(0.5);
    FigurePlayer& figure = Worker->Object().FindDescendant("down")->RequireComponent<FigureRenderer>();
    EXPECT_EQ(figure.GetClipName(), "chop");
    // Half a second has passed since the look changed, so a clip time above 0.3 shows that the new
    // figure is playing and not stuck at the start.
    EXPECT_GT(figure.GetCurrent()->GetTime(), 0.3f);
}

TEST_F(WorkerAnimationTest, FiguresPlayTheFactorsAsSpeedsAndAfterALookChangeTheyKeepWalking) {
    // No type is given here, and the factor ends up in move_speed. The next one has the same id
    // but is an Interact factor, so both stand side by side.
    Worker->AddSpeedMultiplier({.id = "totem", .multiplier = 1.5f});
    Worker->AddSpeedMultiplier({.type = WorkerSpeedMultiplierType::Interact, .id = "totem", .multiplier = 2});
    EXPECT_EQ(Figure("up_right").GetFloat("move_speed"), 1.5f);
    EXPECT_EQ(Figure("up_right").GetFloat("action_speed"), 2);

    Animation().SetState(EAIAnimationState::Moving, false);
    Animation().SetMoveType(7);
    Worker->SetSkin(WorkerSkinType::SuperWorker);
    // The state, move type and factors are not set again after the look change, so the values read
    // below must have been carried over to the new figures.
    Step();
    EXPECT_EQ(Figure("down_right").GetFloat("speed"), 1);
    EXPECT_EQ(Figure("down_right").GetFloat("move_type"), 7);
    EXPECT_EQ(Figure("down_right").GetFloat("move_speed"), 1.5f);
    EXPECT_EQ(Figure("down_right").GetState(), "walking");
}

TEST_F(WorkerAnimationTest, OnlyTheLeadingWorkerOfASharedTaskPassesItsBlowsOn) {
    WorkerFacade& partner = AddWorker({2, 0, 0});
    Step();
    auto& target = Worker->Object().GetParent()->Find("Home")->AddComponent<Fakes::FakeTarget>();
    // Gives the task to both workers, Worker always first, and then lets the chosen one strike.
    // The task is taken away again at the end, so that each call starts without one.
    const auto blowOf = [&](WorkerFacade& worker, ETaskType type) {
        const auto task = std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, type);
        task->AssignWorker(Worker);
        task->AssignWorker(&partner);
        worker.GetWorkerModel().SetCurrentTask(task);
        worker.GetAnimationController().SetState(EAIAnimationState::Working, false);
        worker.Object().FindDescendant("down")->RequireComponent<Animator>().OnEvent.Invoke("axe");
        worker.GetWorkerModel().SetCurrentTask(nullptr);
    };
    blowOf(partner, ETaskType::Sync);
    EXPECT_THAT(target.Processed, IsEmpty());
    blowOf(*Worker, ETaskType::Sync);
    blowOf(partner, ETaskType::Async);
    // One hit is from the leading worker of the Sync task, the other from the partner, whom an
    // Async task does not hold back. The event "axe" arrives at the target as "hit".
    EXPECT_THAT(target.Processed, ElementsAre("hit", "hit"));

    // A figure that is not shown passes nothing on.
    const auto led = std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
    // Worker leads this Sync task, so its blow would count if it came from the figure "down". The
    // size staying at 2 is due to the figure alone.
    led->AssignWorker(Worker);
    Worker->GetWorkerModel().SetCurrentTask(led);
    Worker->Object().FindDescendant("up_right")->RequireComponent<Animator>().OnEvent.Invoke("hit");
    EXPECT_EQ(target.Processed.size(), 2);
}

}  // namespace
}  // namespace Game
