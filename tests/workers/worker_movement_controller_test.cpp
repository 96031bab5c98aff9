#include "workers/movement/worker_movement_controller.h"

#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "tests/workers/worker_scene.h"

namespace Game {
namespace {

using namespace testing;

/// The standard worker walks 1.8 units a second.
constexpr float Speed = 1.8f;

class WorkerMovementTest : public WorkerSceneTest {
protected:
    WorkerMovementTest() {
        LoadRoad(6);
        Worker = &AddWorker({5, 0, 0});
        Step();
    }

    WorkerMovementController& Movement() const { return Worker->GetWorkerMovementController(); }
    float X() const { return Worker->Object().GetPosition().X; }
    void WalkHome() const { Movement().MoveTo(Home->Object(), true); }

    WorkerFacade* Worker = nullptr;
};

TEST_F(WorkerMovementTest, StepsAtItsSpeedAndNeverOvershootsAWayPoint) {
    WalkHome();
    // It stands on its first way point: completed at once, and the step goes on towards the next.
    StepOneFrameOf(0.25);
    EXPECT_FLOAT_EQ(X(), 5 - Speed * 0.25f);
    EXPECT_EQ(Movement().GetLatestWayPoint(), Points[5]);
    EXPECT_FLOAT_EQ(Movement().GetMoveVector().X, -1);
    // Reached by the step: completed in the same frame.
    StepOneFrameOf(0.25);
    EXPECT_FLOAT_EQ(X(), 5 - Speed * 0.5f);
    EXPECT_EQ(Movement().GetLatestWayPoint(), Points[4]);
    EXPECT_EQ(Movement().GetPreviousWayPoint(), Points[5]);
    StepOneFrameOf(0.25);
    StepOneFrameOf(0.25);
    EXPECT_FLOAT_EQ(X(), 5 - Speed);
    // 0.2 left, a step of 0.45: it lands on the way point instead of passing it.
    StepOneFrameOf(0.25);
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_EQ(Worker->Object().GetPosition().Z, 0);

    // In short frames it arrives once it is within the arrival distance of the last way point.
    StepSeconds(3);
    EXPECT_LT(X(), Worker->GetEpsilon());
    EXPECT_FALSE(Movement().IsMoving());
    EXPECT_EQ(Movement().GetMoveVector(), Vector2{});
}

TEST_F(WorkerMovementTest, APauseStopsTheWalkAndTheClockOfTimedFactorsUnlessItRidesBetweenSubLevels) {
    Worker->AddSpeedMultiplier({.id = "meta.energy_drink", .multiplier = 1.5f, .timeLimited = true, .time = 1});
    WalkHome();
    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(1);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Worker->GetAllSpeedMultipliers().at(0).time, 1);

    Movement().SetBetweenSubLevel(true);
    StepOneFrameOf(0.25);
    EXPECT_FLOAT_EQ(X(), 5 - Speed * 1.5f * 0.25f);
    EXPECT_FLOAT_EQ(Worker->GetAllSpeedMultipliers().at(0).time, 0.75f);

    // After a win the walk out goes on through the pause.
    Movement().SetBetweenSubLevel(false);
    Get<GameManager>().ChangeState(GameState::Victory);
    const float before = X();
    StepOneFrameOf(0.1);
    EXPECT_FLOAT_EQ(X(), before - Speed * 1.5f * 0.1f);
}

TEST_F(WorkerMovementTest, ATimedFactorEndsInTheFrameThatUsesUpItsTime) {
    Worker->AddSpeedMultiplier({.id = "meta.energy_drink", .multiplier = 1.5f, .timeLimited = true, .time = 0.1f});
    StepOneFrameOf(0.05);
    EXPECT_EQ(Worker->GetMovementMultiplier(), 1.5f);
    StepOneFrameOf(0.05);
    EXPECT_THAT(Worker->GetAllSpeedMultipliers(), IsEmpty());
    EXPECT_EQ(Worker->GetMovementMultiplier(), 1);
}

}  // namespace
}  // namespace Game
