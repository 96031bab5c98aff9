/*
 * Clicks on a short road in the running project and checks when the nearest worker is sent to a
 * way point and when nobody goes. SetUp brings the game into play. LoadRoad then builds the level,
 * makes the mock worker manager answer with _worker and starts recording cancel commands, so it
 * must come before the first PressAt. A click enters through the input queue and is handled in the
 * steps that follow, and the outcome is read from the worker's Destinations and from _moves.
 */
#include "map/ground/empty_input_handler.h"

#include "engine/container/installer.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_queue.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/cameras/i_main_camera.h"
#include "map/cancel/cancel_command.h"
#include "map/cancel/cancel_signals.h"
#include "map/paths/way_point.h"
#include "map/workers/worker_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/app/game_test.h"
#include "tests/map/level_doubles.h"
#include "tests/map/level_scene.h"
#include "tests/map/support/mock_worker_manager.h"

namespace Game {

/// What the level scene gives the ground taps besides the graph and the cancel stack.
class GroundTestInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<StartBonusSignal, StopBonusSignal, UpdateBonusSignal, CancelBonusSignal, WorkerFreeSignal>();
        // The handler gets this mock as its IWorkerManager, and the tests reach the same one to
        // set its answers.
        container.Bind<testing::NiceMock<Testing::MockWorkerManager>>().As<IWorkerManager>();
        container.Bind<EmptyInputHandler>();
    }
};

// LoadRoad names the installer by a string, and this object makes the type known under that name.
const ComponentType<GroundTestInstaller> groundTestInstallerType;

namespace {

using namespace testing;
using Fakes::FakeWorker;
using Testing::GameTest;

/// A road of four way points, two units apart, and one worker at its west end.
class EmptyInputHandlerTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        // The start-up goes on in real time, and its scene switches would cover the road of a slow run.
        SettleInTheMenu();
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    void LoadRoad(bool homeAtTheDoor = false) {
        Testing::LoadLevelScene(
            {"GroundTestInstaller", "CancelManagerInstaller", "PathServiceInstaller"}, [&](SceneObject& root) {
                std::vector<WayPoint*> points;
                for (int i = 0; i < 4; ++i) {
                    SceneObject& object = SceneObject::CreateDormant("WayPoint", &root);
                    object.SetPosition({2.0f * static_cast<float>(i), 0, 0});
                    points.push_back(&object.AddComponent<WayPoint>());
                }
                for (int i = 0; i + 1 < 4; ++i) {
                    points[i]->ConnectedWayPoints.push_back(points[i + 1]);
                    points[i + 1]->ConnectedWayPoints.push_back(points[i]);
                }
                SceneObject& worker = SceneObject::CreateDormant("Worker", &root);
                _worker.Object = &worker;
                if (homeAtTheDoor) {
                    points[0]->ConnectedSceneObjects.push_back(&SceneObject::CreateDormant("Home", &root));
                }
            });
        // The mock can be reached only once the level is loaded. This default also answers the
        // call that a test expects without giving an action of its own.
        ON_CALL(Get<MockWorkerManager>(), GetNearestWorker(EWorkerType::Worker, _)).WillByDefault(Return(&_worker));
        _moves = &Record<CancelCommandCreatedSignal>();
        // Until the scene switch's cover has faded, it lies over the map.
        StepSeconds(2);
    }

    using MockWorkerManager = NiceMock<Testing::MockWorkerManager>;

    static void PressAt(Vector2 world) {
        InputQueue::Click(Get<IMainCamera>().GetView()->WorldToScreen({world.X, world.Y, 0}));
    }

    FakeWorker _worker;
    const std::vector<CancelCommandCreatedSignal>* _moves = nullptr;
};

// The press at (4.3, 0.5) is about 0.58 from the way point at x 4. Both the question to the
// manager and the destination use that way point, not the pressed spot.
TEST_F(EmptyInputHandlerTest, APressByTheRoadSendsTheNearestIdleWorkerThere) {
    LoadRoad();
    EXPECT_CALL(Get<MockWorkerManager>(), GetNearestWorker(EWorkerType::Worker, Vector3(4, 0, 0)));

    PressAt({4.3f, 0.5f});
    Step(2);

    EXPECT_THAT(_worker.Destinations, ElementsAre(Vector3(4, 0, 0)));
    ASSERT_EQ(_moves->size(), 1);
    EXPECT_EQ(_moves->front().Command->GetWorker(), &_worker);
}

// A press 2.5 from the nearest way point is too far, while (0.3, 0.3) is near the first one, where
// the worker already stands.
TEST_F(EmptyInputHandlerTest, SendsNobodyFarFromTheRoadOrToWhereTheWorkerStands) {
    LoadRoad();
    PressAt({4, 2.5f});
    Step(2);
    PressAt({0.3f, 0.3f});
    Step(2);
    EXPECT_THAT(_worker.Destinations, IsEmpty());
    EXPECT_THAT(*_moves, IsEmpty());
}

// The hammer is cancelled before the pause begins, so each block is tested alone. The last press
// shows that taps work again and that the earlier ones were dropped, not saved up.
TEST_F(EmptyInputHandlerTest, SendsNobodyDuringTheHammerOrAPause) {
    LoadRoad();
    Bus().Fire(StartBonusSignal{BonusType::MultifunctionalHammer});
    PressAt({4, 0});
    Step(2);
    Bus().Fire(CancelBonusSignal{BonusType::MultifunctionalHammer});
    Get<GamePauseManager>().SetGamePaused(true);
    PressAt({4, 0});
    Step(2);
    EXPECT_THAT(_worker.Destinations, IsEmpty());

    Get<GamePauseManager>().SetGamePaused(false);
    PressAt({4, 0});
    Step(2);
    EXPECT_THAT(_worker.Destinations, SizeIs(1));
}

// The way point at x 6 is on the road and away from the worker, so it is the home linked to the
// worker's own way point that keeps it in place.
TEST_F(EmptyInputHandlerTest, AWorkerAtItsHomesDoorStaysThere) {
    LoadRoad(true);
    PressAt({6, 0});
    Step(2);
    EXPECT_THAT(_worker.Destinations, IsEmpty());
    EXPECT_THAT(*_moves, IsEmpty());
}

}  // namespace
}  // namespace Game
