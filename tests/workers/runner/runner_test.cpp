/*
 * Places a runner on a short road and checks when it sets out, what it does to its post on arrival
 * and whether it is gone afterwards. AddRunner builds the runner with the post as its target, and
 * a PathChangedSignal, fired directly or through Block, is what gets it going. Results are read
 * from the state index of the post, the recorded goal events and a weak handle to the runner's
 * body. The runner has to be added before the signal is fired, or it is not there to hear it.
 */
#include <gmock/gmock.h>

#include "engine/container/installer.h"
#include "level/goals/goal_signals.h"
#include "level/goals/worker_home_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path_changed_signal.h"
#include "tests/interactables/kinds/kind_test.h"
#include "workers/runner/runner_controller.h"
#include "workers/runner/runner_installer.h"
#include "workers/runner/runner_playing_handler.h"
#include "workers/worker_facade.h"

namespace Game {

/// The goal signals that a level's goal manager declares, without the goals.
class RunnerGoalSignalsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<GoalEventSignal, WorkerMovingToHomeSignal, WorkerMovedToHomeSignal>();
    }
};

const ComponentType<RunnerGoalSignalsInstaller> runnerGoalSignalsInstallerType;

namespace {

/// A road of three way points, the runner at the first and its post at the last.
class RunnerTest : public Testing::KindTest {
protected:
    RunnerTest() {
        // The links lead from the first way point to the last only through way point 1, which is
        // why one crate there closes the whole road.
        LoadLevel({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {{0, 1}, {1, 0}, {1, 2}, {2, 1}}, {"RunnerGoalSignalsInstaller"});
        Post = &Spawn("objects/test/runner_post", {4, 0, 0});
    }

    // The prepare callback runs after the default target is set, so a test can override it, even
    // with null. The cast is to a reference and throws std::bad_cast if the template has another
    // kind of controller.
    RunnerController& AddRunner(const std::function<void(RunnerInstaller&)>& prepare = {}) {
        Body = &Instantiate(Asset<Template>("workers/runner"), {.Prepare = [&](SceneObject& object) {
                                auto& installer = object.RequireComponent<RunnerInstaller>();
                                installer.TargetController = Post;
                                if (prepare) {
                                    prepare(installer);
                                }
                            }});
        Step();
        return dynamic_cast<RunnerController&>(Body->RequireComponent<WorkerFacade>().GetWorkerController());
    }

    /// A crate standing on the middle way point, or taken away.
    void Block(bool blocked) {
        IPathGraph& graph = Get<IPathGraph>();
        graph.ToggleSceneObjectAttachment(*graph.GetWayPoint(1), Obstacle(), blocked);
        // The signal goes out after the attachment has changed, so listeners find the graph in its
        // new state. It is fired on blocking as well as on clearing.
        Bus().Fire(PathChangedSignal{});
    }

    // The crate is made on first use and kept, so that clearing the road detaches the same object
    // that blocked it.
    SceneObject& Obstacle() {
        if (_obstacle == nullptr) {
            _obstacle = &SceneObject::Create("Crate", Scenes::GetActive().LoadedRoot);
        }
        return *_obstacle;
    }

    void Run(double seconds) { StepSeconds(seconds); }

    StateController* Post = nullptr;
    /// The last runner added.
    SceneObject* Body = nullptr;

private:
    SceneObject* _obstacle = nullptr;
};

TEST_F(RunnerTest, ARunnerWaitsForAPathChangeInPlayWithItsWayOpenThenRunsSetsThePostGoingAndIsGone) {
    const auto& goals = Record<GoalEventSignal>();
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    AddRunner();
    // Body is a raw pointer that nothing clears when the runner goes, so after the run only this
    // weak handle may be asked.
    const Weak<SceneObject> body = Body;
    // Two path changes that leave the way open again: all that is lacking for a run is the game
    // state.
    Block(true);
    Block(false);
    Run(1);
    EXPECT_EQ(Post->GetCurrentStateIndex(), 0) << "no run starts before play";

    Get<GameManager>().ChangeState(GameState::Gameplay);
    Block(true);
    Run(3);
    EXPECT_EQ(Post->GetCurrentStateIndex(), 0) << "a blocked way keeps the runner put";
    EXPECT_EQ(Body->GetPosition(), (Vector3{0, 0, 0}));

    Block(false);
    Run(5);
    EXPECT_EQ(Post->GetCurrentStateIndex(), 1);
    ASSERT_EQ(goals.size(), 1);
    EXPECT_EQ(goals.front().String, "runner");
    EXPECT_EQ(goals.front().GoalTarget, Post);
    EXPECT_FALSE(body);

    // The path changes twice more in play. A second run would have moved the post on from state 1.
    Block(true);
    Block(false);
    Run(1);
    EXPECT_EQ(Post->GetCurrentStateIndex(), 1) << "a runner runs once";
}

TEST_F(RunnerTest, AGameStateChangeAloneStartsNoRunEvenWithTheWayOpen) {
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    AddRunner();
    Get<GameManager>().ChangeState(GameState::Gameplay);
    // The road was open from the start and no PathChangedSignal is fired, so even five seconds of
    // play leave the post at 0.
    Run(5);
    EXPECT_EQ(Post->GetCurrentStateIndex(), 0);
}

TEST_F(RunnerTest, ACustomStateIsSetInsteadOfTheNextAndWithoutGoalEventNoneIsFired) {
    const auto& goals = Record<GoalEventSignal>();
    RunnerController& runner = AddRunner([](RunnerInstaller& installer) {
        installer.IsCustomState = true;
        // The post starts at 0 and its next state would be 1, so a 3 can only come from the custom
        // state.
        installer.CustomState = 3;
    });
    runner.WithGoalEventEnd = false;
    // The road was never blocked, so the signal is fired by hand to start the run.
    Bus().Fire(PathChangedSignal{});

    Run(5);
    EXPECT_EQ(Post->GetCurrentStateIndex(), 3);
    EXPECT_TRUE(goals.empty());
}

TEST_F(RunnerTest, ARunnerToATargetPointRunsThereAndStillSetsItsObjectGoing) {
    RunnerController& runner = AddRunner();
    const Weak<SceneObject> body = Body;
    runner.GoToTargetPoint = true;
    // Way point 1 is at X = 2, halfway to the post. The runner ends there, yet the post still
    // moves to state 1.
    runner.TargetPoint = Get<IPathGraph>().GetWayPoint(1);
    Bus().Fire(PathChangedSignal{});
    Run(3);
    EXPECT_FALSE(body);
    EXPECT_EQ(Post->GetCurrentStateIndex(), 1);
}

TEST_F(RunnerTest, ARunnerWithoutTargetNeverRunsAndSentHomeReportsTheFault) {
    RunnerController& runner = AddRunner([](RunnerInstaller& installer) { installer.TargetController = nullptr; });
    const Weak<SceneObject> body = Body;
    Bus().Fire(PathChangedSignal{});
    Run(1);
    // The body must still exist here, also because the runner reference used next belongs to it.
    EXPECT_TRUE(body);

    runner.GoHomeTask(0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Need point or target for Runner")));
}

TEST_F(RunnerTest, ARunnerPlacedInsideItsObjectMovesToTheSceneRootFacingRight) {
    // AddRunner takes no parent, so the runner is made directly, inside the post and mirrored by a
    // scale of -1 in X.
    SceneObject& runner = Instantiate(
        Asset<Template>("workers/runner"),
        {.Parent = &Post->Object(), .Prepare = [](SceneObject& object) { object.SetLocalScale({-1, 1, 1}); }});
    Step();
    EXPECT_EQ(runner.GetParent(), Scenes::GetActive().LoadedRoot);
    EXPECT_EQ(runner.GetLocalScale(), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace Game
