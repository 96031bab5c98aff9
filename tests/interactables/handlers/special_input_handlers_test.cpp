/*
 * Checks three input handlers that depart from the ordinary tap rules, each on an object with one
 * worker on the map. The fixture changes only the handler type, and the tests keep hold of the
 * task so that its status can be read after a further tap.
 */
#include <gtest/gtest.h>

#include "engine/container/di_container.h"
#include "interactables/framework/handlers/clamped_button_input_handler.h"
#include "interactables/framework/handlers/high_striker_input_handler.h"
#include "interactables/framework/handlers/select_input_handler.h"
#include "map/input/input_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "tests/interactables/handlers/handler_test.h"

namespace Game::Fakes {
namespace {

class SpecialInputHandlersTest : public HandlerTest {
protected:
    SpecialInputHandlersTest() {
        AddHome(0);
        AddWorker(1);
    }

    template <class Handler>
    FakeController& AddTappable(int wayPoint) {
        return AddObject(wayPoint, [](DiContainer& container, SceneObject& object) {
            // The type returned by the bind call depends on Handler, so the template keyword is
            // needed for the angle bracket to be read as template arguments.
            container.BindNewComponent<Handler>(object).template As<IInputHandler>();
        });
    }

    static std::shared_ptr<Task> TaskOf(FakeController& object) { return Get<TaskManager>().GetTaskForTarget(object); }
};

TEST_F(SpecialInputHandlersTest, AClampedButtonIsReleasedByTheNextTapAtOnce) {
    FakeController& button = AddTappable<ClampedButtonInputHandler>(3);
    Tap(button.Object());
    const std::shared_ptr<Task> task = TaskOf(button);
    ASSERT_NE(task, nullptr);
    // Makes the task refuse ordinary cancelling. The next tap must still release it, and it comes
    // with no time stepped in between.
    task->SetIgnoreCancel(true);

    Tap(button.Object());

    EXPECT_EQ(task->GetStatus(), ETaskStatus::Cancelled);
}

TEST_F(SpecialInputHandlersTest, ASelectObjectKeepsItsTaskAndIgnoresTapsWhileDragging) {
    FakeController& select = AddTappable<SelectInputHandler>(3);
    Bus().Fire(WorkerDragedSignal{});
    Tap(select.Object());
    EXPECT_EQ(TaskOf(select), nullptr);
    // The drag has to end first, or the next tap would be ignored like the one before.
    Bus().Fire(WorkerDropedSignal{});

    Tap(select.Object());
    const std::shared_ptr<Task> task = TaskOf(select);
    ASSERT_NE(task, nullptr);
    // Long enough for a second tap to cancel under the ordinary handler, so the surviving task is
    // due to this one.
    StepOneFrameOf(2);
    Tap(select.Object());

    EXPECT_NE(task->GetStatus(), ETaskStatus::Cancelled);
}

TEST_F(SpecialInputHandlersTest, AHighStrikerTakesTapsWithItsSwitchOffAndCancelsSooner) {
    FakeController& striker = AddTappable<HighStrikerInputHandler>(3);
    striker.InputAvailable = false;
    striker.AtOnce = false;
    Tap(striker.Object(), true);
    const std::shared_ptr<Task> task = TaskOf(striker);
    ASSERT_NE(task, nullptr);
    // The tap was a priority tap, yet the task is made with low priority.
    EXPECT_EQ(task->GetPriority(), ETaskPriority::Low);
    // Under the ordinary handler a second tap after half a second still leaves the task alone, so
    // a cancel here shows the shorter limit.
    StepOneFrameOf(0.5);

    Tap(striker.Object());

    EXPECT_EQ(task->GetStatus(), ETaskStatus::Cancelled);
}

}  // namespace
}  // namespace Game::Fakes
