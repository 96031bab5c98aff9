/*
 * Plays the geyser and its cloud in a real level: opening the geyser makes the cloud, a tap sends
 * the cloud to the field, and afterwards it recharges inside the geyser and comes out again. In
 * these tests the geyser's state 0 is closed, 1 is open with the cloud outside, and 2 has the
 * cloud inside. SetUpGeyser has to run before the cloud or the field is used, as it puts both
 * objects into the level. The last test looks only at the cloud's animation.
 */
#include "engine/animation/animator.h"
#include "interactables/kinds/geyser/geyser.h"
#include "level/goals/worker_home_signals.h"
#include "level/states/game_pause_manager.h"
#include "map/input/input_signals.h"
#include "map/paths/path.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "tests/interactables/homes/home_play_test.h"
#include "workers/ai/ai_animation_controller.h"

namespace Game {
namespace {

using namespace testing;

/// A geyser in place of the fifth level's first woodpile, and a field that its cloud waters in place of the crate of
/// drink, across the valley.
class GeyserPlayTest : public HomePlayTest {
protected:
    Geyser& SetUpGeyser(int start) {
        // The last argument names the new object, and the tests find it by that name. The cast
        // below is unchecked, so the geyser template's controller must be a Geyser.
        Replace("drink_crate", "tests/cloud_field", "field");
        return static_cast<Geyser&>(Replace("woodpile", "objects/geyser", "geyser",
                                            [start](StateController& geyser) { geyser.StartState = start; }));
    }

    // Null while no cloud exists, as with a closed geyser. With several clouds it gives the first,
    // so a test for a single cloud must count WorkersOf instead.
    static WorkerFacade* Cloud() {
        const std::vector<WorkerFacade*> clouds = WorkersOf(EWorkerType::Cloud);
        return clouds.empty() ? nullptr : clouds.front();
    }

    /// A tap on the cloud; the task that it made, or null.
    std::shared_ptr<Task> Send(WorkerFacade& cloud) {
        // Recording has to begin before the tap is fired, because the task is looked for straight
        // afterwards, with no frame between.
        const auto& created = Record<TaskCreatedSignal>();
        Bus().Fire(InputPreDownSignal{.Target = &cloud.Object(), .Position = cloud.Object().GetPosition().XY()});
        return created.empty() ? nullptr : created.back().Task;
    }
};

TEST_F(GeyserPlayTest, AClosedGeyserMakesItsOneCloudWhenOpened) {
    Geyser& geyser = SetUpGeyser(0);
    EXPECT_EQ(Cloud(), nullptr);

    Get<IResourceManager>().Push({{3, EResourceType::Wood}});
    const std::shared_ptr<Task> opening = Order("geyser");
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(Finish(opening, 40));
    Step();
    ASSERT_NE(Cloud(), nullptr);
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 1);
    EXPECT_LT(PlaneDistance(Cloud()->Object().GetPosition(), geyser.GetWorkerPosition(0)), 0.01f) << "outside";
    EXPECT_EQ(Cloud()->GetWorkerState(), EWorkerState::Free);

    // A finished interaction on a geyser that is already open must change nothing.
    geyser.OnInteractionFinished(1);
    EXPECT_EQ(WorkersOf(EWorkerType::Cloud).size(), 1U) << "no second cloud";
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 1);
}

TEST_F(GeyserPlayTest, TheCloudFliesStraightToItsWorkIsHomeAtOnceAndComesOutRecharged) {
    Geyser& geyser = SetUpGeyser(1);
    WorkerFacade& cloud = *Cloud();
    const Vector2 from = cloud.Object().GetPosition().XY();
    const Vector2 to = Object("field").GetPosition().XY();
    const std::shared_ptr<Task> shower = Send(cloud);
    ASSERT_NE(shower, nullptr);

    // Straight across the valley, away from the roads.
    float widest = 0;
    // Runs until the task reaches Running, which covers the flight alone; the frame limit ends the
    // loop if the cloud never gets there.
    for (int frame = 0; frame < 3000 && shower->GetStatus() < ETaskStatus::Running; ++frame) {
        Step();
        const Vector2 at = cloud.Object().GetPosition().XY();
        const Vector2 way = to - from;
        // The cross product divided by the length of the way is the distance from the straight
        // line. With a way of (4, 0) and the cloud at (1, 0.03) from the start, it is |4 * 0.03 -
        // 0 * 1| / 4 = 0.03, within the limit.
        const float offLine = std::abs(way.X * (at.Y - from.Y) - way.Y * (at.X - from.X)) / way.Length();
        EXPECT_LT(offLine, 0.05f);
        widest = std::max(widest, DistanceFromRoad(at));
    }
    // A straight line could still run along a road, so the cloud must also have been more than 0.5
    // from the roads at some point.
    EXPECT_GT(widest, 0.5f);

    const auto& leaving = Record<WorkerMovingToHomeSignal>();
    const auto& arrived = Record<WorkerMovedToHomeSignal>();
    ASSERT_TRUE(Finish(shower, 20));
    // The loop stops in the frame that brings the first leaving signal and nothing steps after it,
    // so an arrival found below belongs to that same frame.
    for (int frame = 0; frame < 600 && leaving.empty(); ++frame) {
        Step();
    }
    ASSERT_THAT(leaving, SizeIs(1));
    EXPECT_THAT(arrived, SizeIs(1)) << "in the frame it set off, and with no delay";
    EXPECT_LT(PlaneDistance(cloud.Object().GetPosition(), geyser.GetWorkerPosition(0)), 0.01f);
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 2);
    EXPECT_EQ(cloud.GetWorkerState(), EWorkerState::InBuilding);

    // The recharge is bracketed: at 5.95 s the cloud is already appearing while the geyser is
    // still in state 2, and by 6.15 s it is out and free.
    StepSeconds(5.95);
    EXPECT_EQ(cloud.GetAnimationController().GetState(), EAIAnimationState::Appearing) << "just before the end";
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 2);
    StepSeconds(0.2);
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 1);
    EXPECT_EQ(cloud.GetWorkerState(), EWorkerState::Free);

    ASSERT_NE(Send(cloud), nullptr);
    // Long enough for the cloud to fly out, work and be back inside, but not to finish recharging;
    // otherwise the reset would have nothing to cut short.
    StepSeconds(8);
    ASSERT_EQ(geyser.GetCurrentStateIndex(), 2);
    ASSERT_TRUE(geyser.IsAviabilityReset());
    geyser.Reset();
    Step();
    Step();
    EXPECT_EQ(geyser.GetCurrentStateIndex(), 1) << "a reset lets the cloud out on the next frame";
}

TEST_F(GeyserPlayTest, TheCloudPulsesWhereOthersDanceAndIgnoresThePause) {
    SetUpGeyser(1);
    WorkerFacade& cloud = *Cloud();
    IAIAnimationController& animation = cloud.GetAnimationController();
    animation.SetState(EAIAnimationState::Dancing, false);
    StepSeconds(0.3);
    EXPECT_NE(cloud.Object().GetLocalScale().X, 1);
    const float pulsing = cloud.Object().GetLocalScale().X;
    // No frame passes between reading the scale and comparing it, so only a restart of the pulse
    // could change it.
    animation.SetState(EAIAnimationState::Dancing, false);
    EXPECT_EQ(cloud.Object().GetLocalScale().X, pulsing) << "the same state restarts nothing";

    animation.SetState(EAIAnimationState::Staying, false);
    StepSeconds(0.3);
    // Leaving the dance has to restore the scale exactly, not leave it wherever the pulse stood.
    EXPECT_EQ(cloud.Object().GetLocalScale().X, 1);

    Get<GamePauseManager>().SetGamePaused(true);
    EXPECT_EQ(cloud.Object().FindDescendant("down")->RequireComponent<Animator>().Speed, 1);
}

}  // namespace
}  // namespace Game
