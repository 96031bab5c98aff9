/*
 * Drives a dinosaur made from its template through its animation states, facings, pause handling,
 * walk home and working blows. The fixture lays the road, adds the dinosaur, starts play and steps
 * once before a test begins. Tests then act on the animation controller or the worker controller
 * and read the result from the view's direction, the animators of the separate figures, or
 * recorded signals.
 */
#include "engine/animation/animator.h"
#include "level/goals/worker_home_signals.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/task.h"
#include "tests/map/level_doubles.h"
#include "tests/workers/worker_scene.h"
#include "workers/dinosaur/dinosaur_animation_controller.h"
#include "workers/i_worker_controller.h"
#include "workers/i_worker_view.h"
#include "workers/worker_model.h"

namespace Game {
namespace {

using namespace testing;

/// A dinosaur made from its template on the road, with the plain animation of its kind.
class DinosaurTest : public WorkerSceneTest {
protected:
    DinosaurTest() {
        LoadRoad(5);
        Dinosaur = &AddWorker({4, 0, 0}, "workers/dinosaur");
        Play();
        Step();
    }

    DinosaurAnimationController& Animation() const {
        return dynamic_cast<DinosaurAnimationController&>(Dinosaur->GetAnimationController());
    }
    // The figures are descendants named after their facing, such as "down" or "up_right", with an
    // animator each; a missing name fails here on the null pointer or the required component.
    Animator& Figure(std::string_view facing) const {
        return Dinosaur->Object().FindDescendant(facing)->RequireComponent<Animator>();
    }
    eDirection Facing() const { return Dinosaur->GetWorkerView().GetDirection(); }

    WorkerFacade* Dinosaur = nullptr;
};

TEST_F(DinosaurTest, AStateShownIsNotShownAgainEvenWhenForced) {
    Animation().SetState(EAIAnimationState::Dancing, false);
    EXPECT_TRUE(Figure("down").GetBool("dancing"));
    EXPECT_EQ(Facing(), eDirection::Bottom);

    // Dancing turned the dinosaur to Bottom. Turning it away by hand makes a repeat visible: had
    // the forced call shown the state again, the facing would be back at Bottom instead of
    // TopRight.
    Dinosaur->GetWorkerView().SetDirection(eDirection::TopRight);
    Animation().SetState(EAIAnimationState::Dancing, true);
    EXPECT_EQ(Facing(), eDirection::TopRight);

    Animation().SetState(EAIAnimationState::Welcome, false);
    EXPECT_FALSE(Figure("down").GetBool("dancing"));
    EXPECT_FALSE(Figure("down").GetBool("hello")) << "a welcome only stops the other animations";
    Animation().SetState(EAIAnimationState::Moving, false);
    // The view still faces TopRight, so the speed is read from the "up_right" figure.
    EXPECT_EQ(Figure("up_right").GetFloat("speed"), 1);
}

TEST_F(DinosaurTest, ItFacesRightUnlessItGoesLeft) {
    // A Y of 0 counts as down, so {-1, 0} gives BottomLeft. BottomRight is also the fallback:
    // straight up {0, 1} ends there, and so does a NAN X, for which comparisons such as less or
    // greater are false.
    const std::pair<Vector2, eDirection> cases[] = {
        {{0, 1}, eDirection::BottomRight}, {{1, 1}, eDirection::TopRight},     {{-1, 0}, eDirection::BottomLeft},
        {{-1, 1}, eDirection::TopLeft},    {{1, -1}, eDirection::BottomRight}, {{NAN, 1}, eDirection::BottomRight},
    };
    for (const auto& [direction, facing] : cases) {
        Animation().SetDirection(direction);
        EXPECT_EQ(Facing(), facing) << direction.X << ", " << direction.Y;
    }
}

TEST_F(DinosaurTest, ItsFiguresStopWithThePauseUnlessTheyIgnoreIt) {
    GamePauseManager& pause = Get<GamePauseManager>();
    // Set before the pause, so that resuming to 1.5 rather than 1 shows the multiplier was kept
    // while the speed was 0.
    Animation().SetSpeedMultiplier(1.5f);
    pause.SetGamePaused(true);
    EXPECT_EQ(Figure("down").Speed, 0);
    pause.SetGamePaused(false);
    EXPECT_EQ(Figure("down").Speed, 1.5f) << "after the pause at the last multiplier";

    Animation().SetIgnorePause(true);
    pause.SetGamePaused(true);
    EXPECT_EQ(Figure("down").Speed, 1.5f);
}

TEST_F(DinosaurTest, AfterItsDelayItWalksStraightToItsPlaceAndGoesInAsACustomWorkerDoes) {
    // The level's goals declare them.
    GetContainer().DeclareSignal<WorkerMovingToHomeSignal>();
    GetContainer().DeclareSignal<WorkerMovedToHomeSignal>();
    WorkerFacade& courier = AddWorker({4, 0, 0}, "workers/kangaroo");
    Step();
    // Recording starts before the orders are given, so no signal of the walk is missed.
    const auto& leaving = Record<WorkerMovingToHomeSignal>();
    const auto& arrived = Record<WorkerMovedToHomeSignal>();
    for (WorkerFacade* worker : {Dinosaur, &courier}) {
        worker->GetWorkerController().GoHomeTask(1);
    }
    // The delay is 1 second: at 0.8 nobody has left, and at 1.2 in total both have, though the
    // dinosaur is not inside yet.
    StepSeconds(0.8);
    EXPECT_THAT(leaving, IsEmpty());
    StepSeconds(0.4);
    EXPECT_THAT(leaving, SizeIs(2));
    EXPECT_FALSE(Dinosaur->IsWorkerInBuilding());

    StepSeconds(8);
    EXPECT_THAT(arrived, SizeIs(2));
    for (WorkerFacade* worker : {Dinosaur, &courier}) {
        EXPECT_TRUE(worker->IsWorkerInBuilding());
        // Not inclusive: it ends its walk by the way point next to its place.
        EXPECT_LT(PlaneDistance(worker->Object().GetPosition(), Home->Object().GetPosition()), 1.5f);
    }
}

TEST_F(DinosaurTest, OnlyTheFirstWorkerOfItsTaskPassesItsBlowsOn) {
    WorkerFacade& partner = AddWorker({4, 0, 0}, "workers/dinosaur");
    Step();
    auto& target = Home->Object().AddComponent<Fakes::FakeTarget>();
    // Makes one worker strike once. The dinosaur is assigned first and the partner second
    // whichever of them strikes, so the order in the crew is the same in both calls.
    const auto blowOf = [&](WorkerFacade& worker, ETaskType type) {
        const auto task = std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, type);
        task->AssignWorker(Dinosaur);
        task->AssignWorker(&partner);
        worker.GetWorkerModel().SetCurrentTask(task);
        worker.GetAnimationController().SetState(EAIAnimationState::Working, false);
        // The blow is raised by hand as an animator event, so the test does not depend on the
        // clip's timing. The worker must be in the Working state with its task set by then.
        worker.Object().FindDescendant("down_right")->RequireComponent<Animator>().OnEvent.Invoke("hit");
        worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
        worker.GetWorkerModel().SetCurrentTask(nullptr);
    };
    blowOf(partner, ETaskType::Async);
    EXPECT_THAT(target.Processed, IsEmpty()) << "not even for a task of its own pace";
    // Processed is still empty from the partner's blow, so the single "hit" can only come from the
    // first worker.
    blowOf(*Dinosaur, ETaskType::Sync);
    EXPECT_THAT(target.Processed, ElementsAre("hit"));
}

}  // namespace
}  // namespace Game
