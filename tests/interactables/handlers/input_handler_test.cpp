/*
 * Checks what a tap turns into: a new task, a cancelled one, a strike of the hammer bonus, a call
 * to the state or to the explanation, or nothing. The fixture sets up a home, two workers and
 * objects that carry the input handler next to a counting explanation. Taps and bus signals go in,
 * and the outcome is read from the task manager, from recorded signals and from counters on the
 * doubles. Time is stepped by hand, because whether a second tap cancels depends on how long ago
 * the first one came.
 */
#include "interactables/framework/handlers/input_handler.h"

#include <gtest/gtest.h>

#include "engine/container/di_container.h"
#include "interactables/framework/providers/additional_target.h"
#include "level/states/game_pause_manager.h"
#include "map/input/input_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/interactables/handlers/handler_test.h"

namespace Game::Fakes {
namespace {

/// The explanation of a tap that the object cannot take.
class CountingAdditionalTarget final : public Component, public IAdditionalTarget {
public:
    int Taps = 0;
    void OnTap() override { ++Taps; }
};

class InputHandlerTest : public HandlerTest {
protected:
    InputHandlerTest() {
        AddHome(0);
        AddWorker(1);
        AddWorker(2);
    }

    // Both components sit on the object's own scene object, so a test can fetch the counter from
    // there with RequireComponent.
    FakeController& AddTappable(int wayPoint) {
        return AddObject(wayPoint, [](DiContainer& container, SceneObject& object) {
            container.BindNewComponent<CountingAdditionalTarget>(object);
            container.BindNewComponent<InputHandler>(object).As<IInputHandler>();
        });
    }

    static InputHandler& HandlerOf(FakeController& object) { return GetOf<InputHandler>(object); }
    static std::shared_ptr<Task> TaskOf(FakeController& object) { return Get<TaskManager>().GetTaskForTarget(object); }
};

TEST_F(InputHandlerTest, OnlyTheTappedObjectOrItsStateActs) {
    FakeController& tapped = AddTappable(3);
    FakeController& other = AddTappable(4);

    Tap(*tapped.State.Object);

    EXPECT_NE(TaskOf(tapped), nullptr);
    EXPECT_EQ(TaskOf(other), nullptr);
    // Neither a tap elsewhere nor a default-made signal may add a task, so the count stays at the
    // one from the first tap.
    Tap(ObjectAt(9));
    Bus().Fire(InputDownSignal{});
    EXPECT_EQ(Get<TaskManager>().GetCurrentTasks().size(), 1);
}

TEST_F(InputHandlerTest, ASecondTapCancelsOnlyAfterTheDoubleTapTimeHoweverLongTheLevelHasRun) {
    FakeController& object = AddTappable(3);
    // The steps add up, so the later rounds run at ever larger level times. From each start a wait
    // of 0.5 or 0.9 seconds leaves the task alone and 1.0 cancels it, which puts the limit above
    // 0.9 and no higher than 1.0.
    for (const double levelSeconds : {0.0, 1000.3, 4321.7}) {
        StepOneFrameOf(levelSeconds);
        for (const auto& [seconds, isCancelled] :
             {std::pair{0.5, false}, std::pair{0.9, false}, std::pair{1.0, true}}) {
            Tap(object.Object());
            const std::shared_ptr<Task> task = TaskOf(object);
            StepOneFrameOf(seconds);

            Tap(object.Object());

            EXPECT_EQ(task->GetStatus() == ETaskStatus::Cancelled, isCancelled) << levelSeconds << " + " << seconds;
            // Removes the task in the rounds where the second tap left it, so that the next
            // round's first tap makes a new one instead of counting as a second.
            Get<TaskManager>().TryCancelTask(object, true);
            Step();
        }
    }
}

TEST_F(InputHandlerTest, APriorityTapRaisesTheTaskAndNeverCancelsIt) {
    FakeController& first = AddTappable(3);
    FakeController& second = AddTappable(4);
    Tap(first.Object());
    Tap(second.Object());
    // Two seconds is past the double tap time, so an ordinary second tap would cancel here.
    StepOneFrameOf(2);

    Tap(second.Object(), true);

    EXPECT_NE(TaskOf(second)->GetStatus(), ETaskStatus::Cancelled);
    // The second object was tapped last, so finding its task at the front shows that it was moved.
    EXPECT_EQ(Get<TaskManager>().GetCurrentTasks().front(), TaskOf(second));
}

TEST_F(InputHandlerTest, APausedGameTakesOnlyTheHammer) {
    FakeController& object = AddTappable(3);
    int strikes = 0;
    Get<GamePauseManager>().SetGamePaused(true);

    Tap(object.Object());
    EXPECT_EQ(TaskOf(object), nullptr);

    HandlerOf(object).StartBonus([&] { ++strikes; });
    Tap(object.Object());
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(TaskOf(object), nullptr);

    // The game is still paused, so without the bonus the tap must neither strike again nor fall
    // through to a task.
    object.BonusAvailable = false;
    Tap(object.Object());
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(TaskOf(object), nullptr);
}

TEST_F(InputHandlerTest, AnOrdinaryTapEndsAHammerChoiceAndADrag) {
    FakeController& object = AddTappable(3);
    const auto& cancels = Record<CancelBonusSignal>();
    const auto& drops = Record<WorkerDropedSignal>();
    // The drag has to be under way before the tap. No hammer choice is started, yet one cancel
    // signal is still expected.
    Bus().Fire(WorkerDragedSignal{});

    Tap(object.Object());

    ASSERT_EQ(cancels.size(), 1);
    EXPECT_EQ(cancels[0].BonusType, BonusType::MultifunctionalHammer);
    EXPECT_EQ(drops.size(), 1);
    EXPECT_NE(TaskOf(object), nullptr);
}

TEST_F(InputHandlerTest, TapsThatMakeNoTask) {
    FakeController& object = AddTappable(3);
    auto& explanation = object.Object().RequireComponent<CountingAdditionalTarget>();

    object.InputAvailable = false;
    Tap(object.Object());
    object.InputAvailable = true;
    object.Interactable = false;
    Tap(object.Object());
    // Both refused taps share this count, so only one of them may have explained itself.
    EXPECT_EQ(explanation.Taps, 1);

    object.Interactable = true;
    object.State.TakesTaps = true;
    Tap(object.Object());
    EXPECT_EQ(object.State.Taps, 1);
    EXPECT_EQ(TaskOf(object), nullptr);
}

}  // namespace
}  // namespace Game::Fakes
