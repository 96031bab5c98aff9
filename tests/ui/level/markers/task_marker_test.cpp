/*
 * Drives the level's task markers through the signal bus and checks what the player would read on
 * them. The tests create tasks or change their status by firing the matching signals, then turn
 * each task's marker into a short string such as "blue 2", "green 1" or "gone". Because the
 * numbers form one queue, a change to one task is checked on its neighbours too. The later tests
 * cover the cases in which markers vanish without the task being removed.
 */
#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "tests/map/level_map_test.h"
#include "ui/level/markers/task_marker_manager.h"

namespace Game {
namespace {

using namespace testing;

class TaskMarkerTest : public Fakes::LevelMapTest {
protected:
    TaskMarkerTest() {
        LoadLevel({"TaskMarkerInstaller"});
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    // The creation time also serves as the argument for the task's target, cut to an int.
    // Create(2) therefore calls AddTarget(2), and the first test expects that task's marker at X
    // 2.
    std::shared_ptr<Task> Create(float createTime, ETaskPriority priority = ETaskPriority::Low) {
        auto task = std::make_shared<Task>(&AddTarget(static_cast<int>(createTime)), ResourceStacks{}, createTime,
                                           priority, false, ETaskType::Sync);
        Bus().Fire(TaskCreatedSignal{task});
        return task;
    }

    // The status is set before the signal goes out, so a listener that reads the task instead of
    // the signal sees the same value.
    static void Change(const std::shared_ptr<Task>& task, ETaskStatus status) {
        task->SetStatus(status);
        Bus().Fire(TaskStatusChangedSignal{task, status});
    }

    /// The number on the marker and whether it is green; "gone" without one.
    static std::string Shown(const std::shared_ptr<Task>& task) {
        const TaskMarker* marker = Get<TaskMarkerManager>().FindMarker(*task);
        if (marker == nullptr) {
            return "gone";
        }
        // Exactly one of the two colours must be on, otherwise the choice of label below would say
        // nothing.
        EXPECT_NE(marker->Green->IsEnabled(), marker->Blue->IsEnabled());
        const WorldText* text = marker->Green->IsEnabled() ? marker->NumberGreen : marker->Number;
        return (marker->Green->IsEnabled() ? "green " : "blue ") + text->GetText();
    }
};

TEST_F(TaskMarkerTest, MarkersNumberTheQueueWithTasksUnderWayFirstAndCloseGaps) {
    auto first = Create(1);
    auto second = Create(2);
    auto third = Create(3);
    EXPECT_EQ(Shown(first), "blue 1");
    EXPECT_EQ(Shown(third), "blue 3");
    EXPECT_EQ(Get<TaskMarkerManager>().FindMarker(*second)->Object().GetPosition().X, 2);

    // A task under way moves ahead of the waiting ones: second goes from 2 to 1, first from 1 to
    // 2, and third stays at 3.
    Change(second, ETaskStatus::Preparing);
    EXPECT_EQ(Shown(second), "green 1");
    EXPECT_EQ(Shown(first), "blue 2");
    EXPECT_EQ(Shown(third), "blue 3");

    // High priority overtakes the waiting tasks but not the one under way, so urgent enters at 2
    // and pushes first to 3.
    auto urgent = Create(4, ETaskPriority::High);
    EXPECT_EQ(Shown(urgent), "blue 2");
    EXPECT_EQ(Shown(first), "blue 3");

    Change(second, ETaskStatus::Running);
    EXPECT_EQ(Shown(second), "gone");
    EXPECT_EQ(Shown(urgent), "blue 1");

    // A cancelled task keeps a green marker at the head of the queue until its removal is
    // signalled. After that urgent holds 1 and first 2.
    Change(third, ETaskStatus::Cancelled);
    EXPECT_EQ(Shown(third), "green 1");
    Bus().Fire(TaskRemovedSignal{third});
    EXPECT_EQ(Shown(third), "gone");
    EXPECT_EQ(Shown(first), "blue 2");
}

TEST_F(TaskMarkerTest, OnlyADraggedTaskLosesItsMarkerWhileWaitingForItsCancel) {
    auto tapped = Create(1);
    auto dragged = Create(2);
    // The handle type is in place before the status signal is fired, and it is the only difference
    // in setup between the two tasks besides their creation time.
    static_cast<Fakes::FakeTarget*>(dragged->GetTarget())->Balance.HandleType = EHandleType::DragAndDrop;
    Change(tapped, ETaskStatus::WaitingCancel);
    Change(dragged, ETaskStatus::WaitingCancel);
    EXPECT_EQ(Shown(tapped), "green 1");
    EXPECT_EQ(Shown(dragged), "gone");
}

TEST_F(TaskMarkerTest, TheEndOfTheLevelAndTheHideSwitchTakeEveryMarker) {
    auto first = Create(1);
    auto second = Create(2);
    Get<GameManager>().ChangeState(GameState::Victory);
    EXPECT_EQ(Shown(first), "gone");
    EXPECT_EQ(Shown(second), "gone");
    EXPECT_EQ(Get<TaskMarker::TaskMarkerPool>().GetActiveCount(), 0);

    Get<GameManager>().ChangeState(GameState::Gameplay);
    auto shown = Create(3);
    Get<TaskMarkerManager>().OnDevHideUI(true);
    EXPECT_EQ(Shown(shown), "gone");
    EXPECT_EQ(Shown(Create(4)), "gone");
    // Switching the hiding off does not bring back markers already taken. Only a task created
    // afterwards gets one, and it is numbered 1 because the unmarked tasks take no place in the
    // count.
    Get<TaskMarkerManager>().OnDevHideUI(false);
    EXPECT_EQ(Shown(shown), "gone");
    EXPECT_EQ(Shown(Create(5)), "blue 1");
}

}  // namespace
}  // namespace Game
