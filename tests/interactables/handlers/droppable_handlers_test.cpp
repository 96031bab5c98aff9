/*
 * Checks objects that workers are dropped into, with two input handlers: one answers a tap by
 * sending a worker, the other takes a press only during a drag. AddDroppable builds such an object
 * with the handler that the test names, a drop target and the water hint handler. Drag, Press and
 * Release fire the signals of a drag on the level bus, and the tests then look at the task
 * manager, the worker's own task, the recorded drops or the popups.
 */
#include <gtest/gtest.h>

#include "engine/container/di_container.h"
#include "interactables/framework/handlers/droppable_custom_input_handler.h"
#include "interactables/framework/handlers/droppable_input_handler.h"
#include "interactables/framework/handlers/need_water_hint_handler.h"
#include "interactables/kinds/select/select_state_provider.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "map/input/input_signals.h"
#include "map/paths/way_point.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "tests/interactables/handlers/handler_test.h"
#include "tests/interactables/kinds/recording_hint.h"
#include "ui/level/hints/i_ui_hint_manager.h"

namespace Game::Fakes {
namespace {

/// The valve beside a hidden well, which lets the water through unless it is shut.
class FakeValve final : public Component, public ISelectStateProvider {
public:
    bool IsShut = false;
    void Blocked() override { IsShut = true; }
    void Unblocked() override { IsShut = false; }
    bool IsBlocked() const override { return IsShut; }

protected:
    void NextStateAsProvider() override {}
};

/// The popups that the level hands out, and which of them are still out.
class FakeHints final : public Service, public IUIHintManager {
public:
    // Popups stay here after their removal, so a test can still read the last one's type, and
    // pointers already handed out stay valid. Out alone tells how many are showing.
    std::vector<std::unique_ptr<RecordingHint>> Given;
    int Out = 0;
    UIHint* GetHint(IHintProvider& /*provider*/, UIHint::UIHintType type) override {
        ++Out;
        Given.push_back(std::make_unique<RecordingHint>());
        Given.back()->Type = type;
        return Given.back().get();
    }
    void RemoveHint(UIHint& /*hint*/) override { --Out; }
    UIHint* TakeHint(IHintProvider& /*provider*/, UIHint::UIHintType /*type*/) override {
        ADD_FAILURE() << "the water hint is the manager's";
        return nullptr;
    }
    void ReturnHint(UIHint& /*hint*/) override { ADD_FAILURE() << "the water hint is the manager's"; }
};

class DroppableHandlersTest : public HandlerTest {
protected:
    DroppableHandlersTest() { AddHome(0); }

    template <class Handler>
    FakeController& AddDroppable(int wayPoint) {
        FakeController& object = AddObject(wayPoint, [](DiContainer& container, SceneObject& root) {
            container.BindNewComponent<FakeDropTarget>(root).As<IDroppableTarget>();
            // The handler becomes a component of the object and is bound as its input handler. The
            // word template is needed because the bound type depends on the parameter.
            container.BindNewComponent<Handler>(root).template As<IInputHandler>();
            container.Bind<FakeHints>().As<IUIHintManager>();
            container.Bind<NeedWaterHintHandler>();
        });
        object.Balance.HandleType = EHandleType::DragAndDrop;
        return object;
    }

    static FakeDropTarget& DroppableOf(FakeController& object) { return GetOf<FakeDropTarget>(object); }
    static FakeHints& HintsOf(FakeController& object) { return GetOf<FakeHints>(object); }
    // Null when the task manager has no task for the object, which the tests use as the sign of a
    // refused input.
    static std::shared_ptr<Task> TaskOf(FakeController& object) { return Get<TaskManager>().GetTaskForTarget(object); }

    void Drag(EWorkerType type) {
        // The kind is set before the signal goes out, since listeners get only a pointer to this
        // worker. The same worker serves every drag of a test.
        _dragged.Type = type;
        Bus().Fire(WorkerDragedSignal{.Facade = &_dragged});
    }
    static void Press(const SceneObject& object) {
        // A press is the signal before the tap's own, so Press and Tap reach different listeners.
        // The cast is there because the signal carries a mutable object.
        Bus().Fire(InputPreDownSignal{.Target = const_cast<SceneObject*>(&object)});
    }
    static void Release(const SceneObject& object) {
        Bus().Fire(InputUpSignal{.Target = const_cast<SceneObject*>(&object)});
    }

    DraggedWorker _dragged;
};

TEST_F(DroppableHandlersTest, ATapOnADropTargetCallsAWorkerOffItsJobToDropItselfThereOnlyInPlay) {
    FakeController& well = AddDroppable<DroppableInputHandler>(3);
    FakeController& field = AddObject(6, {});
    FakeWorker& worker = AddWorker(1, EWorkerState::Busy);
    // The only worker is busy with a low-priority task at the field, so a tap on the well has to
    // take it off that job.
    worker.Current = std::make_shared<Task>(&field, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
    Get<GamePauseManager>().SetGamePaused(true);
    Tap(well.Object());
    // While the game is paused the tap is ignored and the worker keeps its job at the field.
    EXPECT_EQ(worker.Current->GetMainTarget(), &field);
    Get<GamePauseManager>().SetGamePaused(false);

    Tap(well.Object());

    ASSERT_NE(worker.Current, nullptr);
    EXPECT_EQ(worker.Current->GetMainTarget(), &well);
    // The new task lives on the worker alone. The task manager knows of none for the well, so code
    // that asks the manager won't see that a worker is on its way.
    EXPECT_EQ(TaskOf(well), nullptr);
}

TEST_F(DroppableHandlersTest, OutOfItsDropStateADropTargetTakesAnOrdinaryTap) {
    AddWorker(1);
    FakeController& well = AddDroppable<DroppableInputHandler>(3);
    DroppableOf(well).IsDroppable = false;

    Tap(well.Object());

    const std::shared_ptr<Task> task = TaskOf(well);
    ASSERT_NE(task, nullptr);
    // The tap only queues the task. No worker has been assigned at this point, unlike in the drop
    // state, where the tap gives the job to a worker directly.
    EXPECT_TRUE(task->GetAssignedWorkers().empty());
}

TEST_F(DroppableHandlersTest, AHiddenDropTargetTakesAPressOnlyWhileAWorkerOfItsKindIsDragged) {
    AddWorker(1);
    FakeController& well = AddDroppable<DroppableCustomInputHandler>(3);
    const auto& drops = Record<WorkerDropedSignal>();
    // Three inputs that must not make a task: a plain tap, a press with nothing dragged, and a
    // press while a worker of the wrong kind is dragged.
    Tap(well.Object());
    Press(well.Object());
    Drag(EWorkerType::Dinosaur);
    Press(well.Object());
    EXPECT_EQ(TaskOf(well), nullptr);
    Bus().Fire(WorkerDropedSignal{});

    Drag(EWorkerType::Worker);
    Press(well.Object());

    const std::shared_ptr<Task> task = TaskOf(well);
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->IsIgnoreCancel());
    // One drop was fired by the test to end the dinosaur's drag; the other comes from the accepted
    // press, which ends the worker's drag at once.
    EXPECT_EQ(drops.size(), 2);
}

TEST_F(DroppableHandlersTest, ARefusedDropOnAHiddenTargetEndsTheDragWhenThePressIsReleased) {
    AddWorker(1);
    FakeController& well = AddDroppable<DroppableCustomInputHandler>(3);
    // The test supplies no wood for this cost of 5, so the press on the well is refused.
    well.Balance.Cost = {{5, EResourceType::Wood}};
    const auto& drops = Record<WorkerDropedSignal>();
    Drag(EWorkerType::Worker);

    Press(well.Object());
    EXPECT_EQ(TaskOf(well), nullptr);
    // A refused press leaves the drag going; only letting go ends it.
    EXPECT_TRUE(drops.empty());
    Release(well.Object());
    EXPECT_EQ(drops.size(), 1);
    // The first release used up the refused press, so a second one must not end a drag again.
    Release(well.Object());
    EXPECT_EQ(drops.size(), 1);
}

TEST_F(DroppableHandlersTest, AHiddenWellAsksForWaterWhileAWorkerOfItsKindIsDraggedAndItsValveIsOpen) {
    FakeController& well = AddDroppable<DroppableCustomInputHandler>(3);
    SceneObject& valveObject = SceneObject::Create("Valve", &ObjectAt(4));
    auto& valve = valveObject.AddComponent<FakeValve>();
    auto& point = SceneObject::Create("Point", &ObjectAt(3)).AddComponent<WayPoint>();
    // The valve comes second, after an object without one, so the search has to look through all
    // the connected objects.
    point.ConnectedSceneObjects = {&ObjectAt(5), &valveObject};
    well.Points = {&point};
    // Fired only now that point and valve are connected, so a handler that looks them up when play
    // begins finds them.
    Bus().Fire(GameStateChangedSignal{.NewGameState = GameState::PreGameplay, .OldGameState = GameState::Empty});
    FakeHints& hints = HintsOf(well);

    struct Case {
        EWorkerType Dragged;
        bool IsShut;
        bool IsAsked;
    };
    for (const Case& each : {Case{EWorkerType::Worker, false, true}, Case{EWorkerType::Dinosaur, false, false},
                             Case{EWorkerType::Worker, true, false}}) {
        // Set before the drag starts, because the drag is the moment at which the well decides
        // whether to ask.
        valve.IsShut = each.IsShut;
        // Given never shrinks, so the count shows that this round brought a new popup and not the
        // one of an earlier round.
        const size_t before = hints.Given.size();
        Drag(each.Dragged);
        EXPECT_EQ(hints.Out, each.IsAsked ? 1 : 0);
        if (each.IsAsked) {
            ASSERT_EQ(hints.Given.size(), before + 1);
            EXPECT_EQ(hints.Given.back()->Type, UIHint::UIHintType::NeedWater);
        }
        // Ending the drag must take the popup away, and it leaves the count at 0 for the next
        // case.
        Bus().Fire(WorkerDropedSignal{});
        EXPECT_EQ(hints.Out, 0);
    }
}

}  // namespace
}  // namespace Game::Fakes
