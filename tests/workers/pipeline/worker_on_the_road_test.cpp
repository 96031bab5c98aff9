#include "map/paths/i_path_graph.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/workers/worker_manager.h"
#include "tests/map/level_doubles.h"
#include "tests/workers/worker_scene.h"

namespace Game {
namespace {

using namespace testing;

/// The real worker on a real road: the whole way of a tap, from the task to the stock.
class WorkerOnTheRoadTest : public WorkerSceneTest {
protected:
    WorkerOnTheRoadTest() {
        LoadRoad(6);
        Worker = &AddWorker({0, 0, 0});
        Get<WorkerManager>().RegisterWorker(*Worker);
        Play();
        Step();
    }

    /// An object at the end of the road that takes a second's work and gives two wood to carry home.
    Fakes::FakeTarget& Target() {
        SceneObject& object = SceneObject::Create("Logs", Scenes::GetActive().LoadedRoot);
        object.SetPosition({5, 0, 0});
        auto& target = object.AddComponent<Fakes::FakeTarget>();
        target.Object = &object;
        target.Balance.InteractionTime = 1;
        target.Balance.MoveType = EMoveType::Box;
        target.Drop = DropResources{.ResourceStacks = {{2, EResourceType::Wood}}};
        Get<IPathGraph>().ToggleSceneObjectAttachment(*Points[5], object, true);
        return target;
    }

    WorkerFacade* Worker = nullptr;
};

TEST_F(WorkerOnTheRoadTest, ATapSendsTheWorkerAlongTheRoadToWorkAndCarryTheWoodHome) {
    const auto& statuses = Record<TaskStatusChangedSignal>();
    Fakes::FakeTarget& target = Target();
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(target, false, false));
    const TaskPtr task = Get<ITaskManager>().GetTaskForTarget(target);

    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Running; }, 10));
    // It works from the way point before the object's own.
    EXPECT_NEAR(Worker->Object().GetPosition().X, 4, 0.25);
    ASSERT_TRUE(StepUntil([&] { return task->GetStatus() == ETaskStatus::Done; }, 15));

    EXPECT_EQ(target.Finishes, 1);
    EXPECT_EQ(Get<IResourceManager>().GetResourceCount(EResourceType::Wood), 2);
    ASSERT_EQ(statuses.size(), 5);
    EXPECT_EQ(statuses.back().ETaskStatus, ETaskStatus::Done);
    // Handed in at the door, it takes its place at home.
    EXPECT_NEAR(Worker->Object().GetPosition().X, 1, 0.25);
    EXPECT_TRUE(StepUntil([&] { return Worker->Object().GetPosition().X < 0.25f; }, 3));
    EXPECT_EQ(Worker->GetWorkerState(), EWorkerState::Free);
}

}  // namespace
}  // namespace Game
