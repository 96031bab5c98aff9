/*
 * Checks how workers answer to the state of the game, to cut roads and to taps, on a road of five
 * way points with the home at the first. The fixture keeps one obstacle, and attaching it to a way
 * point cuts the road there. Each test places a worker, steps the game once, then changes the
 * game's state, the road or the input and reads the result through the worker's facade or the
 * worker manager.
 */
#include "engine/animation/animator.h"
#include "engine/data/enum.h"
#include "engine/physics/collider.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/input/input_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/workers/i_worker_manager.h"
#include "tests/workers/worker_scene.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/i_worker_controller.h"
#include "workers/movement/worker_movement_controller.h"
#include "workers/pipeline/worker_tap_provider.h"

namespace Game {
namespace {

using namespace testing;

class WorkerHandlersTest : public WorkerSceneTest {
protected:
    WorkerHandlersTest() {
        // A test that loads the road again also creates the obstacle again afterwards, in this
        // same order.
        LoadRoad(5);
        Obstacle = &SceneObject::Create("Obstacle");
    }

    void Block(int point, bool blocked = true) {
        Get<IPathGraph>().ToggleSceneObjectAttachment(*Points[point], *Obstacle, blocked);
    }
    static bool IsRegistered(const WorkerFacade& worker) { return Get<IWorkerManager>().IsWorkerRegister(worker); }

    SceneObject* Obstacle = nullptr;
};

TEST_F(WorkerHandlersTest, AWorkerJoinsOnceItsWayHomeIsOpen) {
    WorkerFacade& worker = AddWorker({4, 0, 0});
    Step();
    // Point 2 lies between the worker at x = 4 and the home at x = 0, so the only way home is cut.
    Block(2);
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    EXPECT_FALSE(IsRegistered(worker));

    // Opening the road is enough by itself: no state change and no step come before the check.
    Block(2, false);
    EXPECT_TRUE(IsRegistered(worker));
    // The state is set before play begins, to show that the start of gameplay does not reset it.
    worker.GetAnimationController().SetState(EAIAnimationState::Moving, false);
    Play();
    EXPECT_EQ(worker.GetAnimationController().GetState(), EAIAnimationState::Moving);
}

TEST_F(WorkerHandlersTest, AFreeWorkerCutOffFromHomeIsBroughtHomeExceptAfterAWinOrOutOfSight) {
    struct Case {
        GameState State;
        ESubLevelType Shown;
        bool IsBroughtHome;
    };
    for (const auto& [state, shown, isBroughtHome] :
         {Case{GameState::Gameplay, ESubLevelType::Main, true}, Case{GameState::Victory, ESubLevelType::Main, false},
          Case{GameState::Gameplay, ESubLevelType::SubDown0, false}}) {
        // Each case loads its own road, so a blocked point or a moved worker from the case before
        // does not carry over.
        LoadRoad(5);
        Obstacle = &SceneObject::Create("Obstacle");
        WorkerFacade& worker = AddWorker({4, 0, 0});
        Step();
        // The worker has to be registered while the road is still open; the block comes only after
        // the state and the sublevel of the case are set.
        Get<GameManager>().ChangeState(GameState::PreGameplay);
        ASSERT_TRUE(IsRegistered(worker));
        EXPECT_FALSE(worker.IsWorkerBlocked());
        Get<GameManager>().ChangeState(state);
        Get<SubLevelManager>().SetSubLevel(shown);

        Block(2);
        StepSeconds(3);
        // The worker starts at x = 4, so X below 1 means it came all the way to the home's end.
        // The two names tell which case failed.
        EXPECT_EQ(worker.Object().GetPosition().X < 1, isBroughtHome) << EnumName(state) << EnumName(shown);
        EXPECT_EQ(worker.IsWorkerBlocked(), isBroughtHome) << EnumName(state) << EnumName(shown);
    }
}

TEST_F(WorkerHandlersTest, ATapOnTheWorkerDuringPlayReachesItsController) {
    WorkerFacade& worker = AddWorker({4, 0, 0});
    Step();
    int taps = 0;
    // The tap event belongs to another interface of the controller. A cast to a reference throws
    // if the controller lacks it, so the test cannot go on with a null.
    dynamic_cast<IWorkerTapProvider&>(worker.GetWorkerController()).GetTapEvent().Add(this, [&] { ++taps; });
    Play();
    Bus().Fire(InputPreDownSignal{&worker.Object()});
    Bus().Fire(InputPreDownSignal{Home->GetSceneObject()});
    Get<GamePauseManager>().SetGamePaused(true);
    Bus().Fire(InputPreDownSignal{&worker.Object()});
    // Of the three signals one counts: the second names the home and the third comes during a
    // pause.
    EXPECT_EQ(taps, 1);
}

TEST_F(WorkerHandlersTest, ALostLevelSendsEveryWorkerHomeSulking) {
    WorkerFacade& worker = AddWorker({4, 0, 0});
    Step();
    Play();
    Get<GameManager>().ChangeState(GameState::GameOver);
    EXPECT_EQ(worker.GetAnimationController().GetState(), EAIAnimationState::Sad);
}

TEST_F(WorkerHandlersTest, AnAdditionalWorkerVanishesIntoItsHomeAndIsNeverBroughtBack) {
    WorkerFacade& worker = AddWorker({4, 0, 0}, "workers/additional_worker");
    Step();
    Play();
    EXPECT_EQ(worker.Object().FindDescendant("Shadow"), nullptr);
    worker.WorkerEnter(*Home);
    EXPECT_FALSE(worker.GetWorkerView().GetVisibility());
    EXPECT_FALSE(worker.GetCollider()->IsEnabled());
    worker.WorkerExit();
    EXPECT_TRUE(worker.GetWorkerView().GetVisibility());

    // The same cut brings an ordinary worker home within three seconds. This one is not even
    // marked as blocked and stays at exactly x = 4.
    Block(2);
    StepSeconds(3);
    EXPECT_FALSE(worker.IsWorkerBlocked());
    EXPECT_EQ(worker.Object().GetPosition().X, 4);

    // Standing, it faces the player and never waves.
    worker.GetWorkerView().SetDirection(eDirection::TopLeft);
    StepSeconds(12);
    EXPECT_EQ(worker.GetWorkerView().GetDirection(), eDirection::Bottom);
    EXPECT_NE(worker.Object().FindDescendant("down")->RequireComponent<Animator>().GetState(), "greeting");
}

}  // namespace
}  // namespace Game
