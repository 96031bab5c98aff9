/*
 * Checks the steps that bring a worker to a place: walks to objects, positions and tickets, and a
 * teleport. Each test queues a step, runs frames and looks at the worker's position, its animation
 * states and how often a callback ran.
 */
#include "tests/workers/ai/ai_worker_test.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_move_to_object_task.h"
#include "workers/ai/ai_move_to_position_task.h"
#include "workers/ai/ai_move_to_ticket_task.h"
#include "workers/ai/ai_teleport_to_position_task.h"

namespace Game {
namespace {

using namespace testing;

class AIMovementStepsTest : public Fakes::AIWorkerTest {};

TEST_F(AIMovementStepsTest, AWalkToWhereTheWorkerStandsEndsInItsFirstFrame) {
    SceneObject& target = ObjectAt(0);
    Queue().PushTask(std::make_shared<AIMoveToObjectTask>(target, static_cast<float>(EMoveType::Box), false));

    Step();

    EXPECT_EQ(Queue().GetTaskCount(), 0);
    // Even a walk of no length passes through both states, so the worker is not left in the moving
    // animation.
    EXPECT_THAT(Body().States, ElementsAre(EAIAnimationState::Moving, EAIAnimationState::Staying));
    EXPECT_EQ(Body().MoveType, static_cast<float>(EMoveType::Box));
}

TEST_F(AIMovementStepsTest, CallbackWalksTellWhetherTheyWereCutShortOrEnded) {
    // The cancel variant calls only when the walk is cut short; the stop variant calls at any end.
    struct Case {
        bool StopCallback;
        bool Interrupted;
        bool Calls;
    };
    for (const Case& current :
         {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << current.StopCallback << current.Interrupted);
        // The case before left the worker on the way or at the target, and from there the walk
        // would be too short to interrupt.
        Body().Self().SetPosition({0, 0, 0});
        int calls = 0;
        const AIWorkerAction count = [&calls](IAIFacade&) { ++calls; };
        if (current.StopCallback) {
            Queue().PushTask(std::make_shared<AIMoveToPositionWithStopCallbackTask>(Vector3{2, 0, 0}, 0.0f, count));
        } else {
            Queue().PushTask(std::make_shared<AIMoveToPositionWithCancelCallbackTask>(Vector3{2, 0, 0}, 0.0f, count));
        }
        if (current.Interrupted) {
            // One second must leave the two units unfinished and three must complete them, so both
            // times depend on the worker's speed.
            StepSeconds(1);
            Queue().Reset();
        } else {
            StepSeconds(3);
        }
        EXPECT_EQ(calls, current.Calls ? 1 : 0);
        EXPECT_FALSE(Body().IsMoving());
    }
}

TEST_F(AIMovementStepsTest, ATicketWalkCallsOnceWhenTheWorkerComesNear) {
    int calls = 0;
    float distanceAtCall = 0;
    Queue().PushTask(std::make_shared<AIMoveToTicketTask>(Vector3{10, 0, 0}, 3.0f, 1.0f, false, [&] {
        ++calls;
        distanceAtCall = 10 - Body().Self().GetPosition().X;
    }));

    ASSERT_TRUE(StepUntil([&] { return Queue().GetTaskCount() == 0; }, 15));

    EXPECT_EQ(calls, 1);
    EXPECT_LT(distanceAtCall, 3);
    // The call comes in the first frame inside the distance of 3, so the worker may be at most a
    // tenth of a unit further. A lower frame rate or a faster worker would break this bound.
    EXPECT_GT(distanceAtCall, 2.9);
}

TEST_F(AIMovementStepsTest, ATeleportKeepsTheDepthAndLetsTheNextStepStartInTheSameFrame) {
    Body().Self().SetPosition({1, 1, 0.5f});
    bool next = false;
    Queue().PushTask(std::make_shared<AITeleportToPositionTask>(Vector2{4, 7}));
    Queue().PushTask(std::make_shared<AIFunctionTask>([&](IAIFacade&) { next = true; }));

    Step();

    // The target has only X and Y, so the depth of 0.5 must come from the worker's old position.
    EXPECT_EQ(Body().Self().GetPosition(), Vector3(4, 7, 0.5f));
    EXPECT_TRUE(next);
}

}  // namespace
}  // namespace Game
