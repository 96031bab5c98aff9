/*
 * Checks how a dragged worker picks a drop spot, follows the pointer and glides back when nothing
 * takes it. The choice of spot is a static function called directly, while dragging is driven by
 * input signals on the bus and by stepped frames.
 */
#include "engine/container/signal_bus.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/providers/droppable_target.h"
#include "map/input/input_signals.h"
#include "tests/workers/ai/ai_worker_test.h"
#include "workers/ai/ai_drag_and_drop_task.h"
#include "workers/ai/ai_drop_task.h"
#include "workers/i_worker_controller.h"

namespace Game {
namespace {

using namespace testing;

/// An object that takes dropped workers.
class DropSpot final : public Component, public IDroppableTarget {
public:
    bool IsDroppableState() const override { return true; }
};

const ComponentType<DropSpot> dropSpotType;

class AIDragAndDropStepsTest : public Fakes::AIWorkerTest {
protected:
    static SceneObject& Spot(Vector2 position) {
        SceneObject& object = SceneObject::Create("Spot");
        object.SetPosition({position, 0});
        object.AddComponent<CircleCollider>();
        object.AddComponent<DropSpot>();
        return object;
    }
};

TEST_F(AIDragAndDropStepsTest, TheNearestDropSpotWinsButDistancesWithinAHundredthKeepTheirOrder) {
    SceneObject& first = Spot({1.004f, 0});
    SceneObject& near = Spot({0, 1.0f});
    // The distances 1.004 and 1.0 differ by less than a hundredth, so the first in the list wins
    // although it is farther away.
    EXPECT_EQ(AIDropTask::ChooseNearest({&first, &near}, {}), &first);

    first.SetPosition({1.01f, 0, 0});
    EXPECT_EQ(AIDropTask::ChooseNearest({&first, &near}, {}), &near);
    EXPECT_EQ(AIDropTask::ChooseNearest({}, {}), nullptr);
}

TEST_F(AIDragAndDropStepsTest, AWorkerDroppedWhereNothingTakesItGlidesBackAndIsFree) {
    // Recording begins before the drag, so that the signal of its first frame is counted.
    const auto& dragged = Record<WorkerDragedSignal>();
    Body().Controller().DragAndDrop({0, 0, 0});
    Step();
    ASSERT_EQ(dragged.size(), 1);
    EXPECT_EQ(Body().GetState(), EAIAnimationState::Dancing);

    Bus().Fire(InputPreMovedSignal{nullptr, {6, 0}});
    // The worker need not have reached the pointer at 6, so its real position is kept as the start
    // of the way back.
    const float draggedTo = Body().Self().GetPosition().X;
    EXPECT_GT(draggedTo, 3);
    Bus().Fire(InputPreUpSignal{});
    Step();

    // Twenty units a second on the way back.
    StepSeconds(0.1);
    // A tenth of a second covers 2 units, and the single frame stepped after the release adds 20 *
    // FrameSeconds.
    EXPECT_NEAR(Body().Self().GetPosition().X, draggedTo - 2 - 20 * FrameSeconds, 0.5);
    ASSERT_TRUE(StepUntil([&] { return Body().GetWorkerState() == EWorkerState::Free; }, 2));
    EXPECT_NEAR(Body().Self().GetPosition().X, 0, 0.001);
}

TEST_F(AIDragAndDropStepsTest, AGlideMovesStraightAtTheWorkersWalkingFactor) {
    Body().Multipliers.push_back({.type = WorkerSpeedMultiplierType::Movement, .id = "test", .multiplier = 2});
    Queue().PushTask(std::make_shared<AIDragAndDropTask>(Body(), Vector3{4, 3, 0}, 5.0f, 0.1f));

    StepSeconds(0.25);
    // The target is 5 units away. A speed of 5 doubled by the multiplier covers 2.5 units in a
    // quarter of a second, which is half the way.
    EXPECT_NEAR(Distance(Body().Self().GetPosition().XY(), Vector2{}), 2.5, 0.2);
    ASSERT_TRUE(StepUntil([&] { return Queue().GetTaskCount() == 0; }, 1));
    EXPECT_EQ(Body().GetState(), EAIAnimationState::Staying);
}

}  // namespace
}  // namespace Game
