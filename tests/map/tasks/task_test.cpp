#include "map/tasks/task.h"

#include <limits>

#include "map/tasks/task_target.h"
#include "tests/support/engine_test.h"
#include "workers/icon_stack.h"
#include "workers/worker.h"

namespace Game {
namespace {

using namespace testing;

/// A worker that only knows how fast it works.
class FakeWorker final : public IWorker {
public:
    explicit FakeWorker(float interact) : _interact(interact) {}

    EWorkerType GetWorkerType() const override { return EWorkerType::Worker; }
    EWorkerState GetWorkerState() const override { return EWorkerState::Free; }
    ESubLevelType GetSubLevelType() const override { return ESubLevelType::Main; }
    void SetSubLevelType(ESubLevelType) override {}
    SceneObject* GetSceneObject() const override { return nullptr; }
    void RunTask(const std::shared_ptr<Task>&) override {}
    void CancelTask() override {}
    std::shared_ptr<Task> GetCurrentTask() const override { return nullptr; }
    float GetLastTimeCurrentTask() const override { return std::numeric_limits<float>::max(); }
    bool IsWorkerBlocked() const override { return false; }
    void GoToSpawnPoint(Vector3) override {}
    void StartExitSequence(SceneObject&, float) override {}
    bool IsWorkerInBuilding() const override { return false; }
    void WorkerEnter(IWorkerProviderBuilding&) override {}
    void WorkerExit() override {}
    bool IsContainsResources() const override { return false; }
    bool IsContainsResources(EResourceType) const override { return false; }
    void ResetContainsResources() override {}
    float GetSpeed() const override { return 1; }
    bool AddSpeedMultiplier(const WorkerSpeedMultiplier&) override { return false; }
    bool RemoveSpeedMultiplier(const std::function<bool(const WorkerSpeedMultiplier&)>&) override { return false; }
    float GetMovementMultiplier() const override { return 1; }
    float GetInteractMultiplier() const override { return _interact; }
    const std::vector<WorkerSpeedMultiplier>& GetAllSpeedMultipliers() const override { return _multipliers; }
    const IconStack& GetIconStack() const override { return _icons; }
    Asset<Sprite> GetIcon() const override { return {}; }
    void UpdateWorkerSkins(const WorkerSkinSettings*, const WorkerSkinSettings*) override {}
    void SetSkin(WorkerSkinType) override {}
    std::string GetSkinName() const override { return {}; }

private:
    float _interact;
    std::vector<WorkerSpeedMultiplier> _multipliers;
    IconStack _icons;
};

class TaskTest : public Testing::EngineTest {
protected:
    static Task Make(float createTime, ETaskPriority priority = ETaskPriority::Low,
                     ETaskStatus status = ETaskStatus::Pending) {
        Task task(nullptr, {{2, EResourceType::Wood}}, createTime, priority, false, ETaskType::Sync);
        task.SetStatus(status);
        return task;
    }
};

TEST_F(TaskTest, WorkUnderWayComesFirstThenHighThenOlder) {
    struct Case {
        Task First;
        Task Second;
        int Expected;
    };
    const Case cases[] = {
        {Make(5, ETaskPriority::Low, ETaskStatus::Running), Make(1, ETaskPriority::High), -1},
        {Make(1, ETaskPriority::High), Make(5, ETaskPriority::Low, ETaskStatus::Finished), 1},
        {Make(5, ETaskPriority::High), Make(1, ETaskPriority::Low), -1},
        {Make(1), Make(5), -1},
        {Make(5), Make(1), 1},
        {Make(3), Make(3), 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.First.CompareTo(&each.Second), each.Expected);
        EXPECT_EQ(each.Second.CompareTo(&each.First), -each.Expected);
    }
    EXPECT_EQ(Make(1).CompareTo(nullptr), -1);
}

TEST_F(TaskTest, TheFastestWorkerSetsThePaceAndAllMustBeReady) {
    Task task = Make(0);
    FakeWorker steady(1);
    FakeWorker quick(1.5f);
    EXPECT_EQ(task.GetTotalMultiplier(), 1);
    EXPECT_TRUE(task.IsAllWorkersReady());

    task.AssignWorker(&steady);
    task.AssignWorker(&quick);
    task.SetWorkerReady(&quick);

    EXPECT_EQ(task.GetTotalMultiplier(), 1.5f);
    EXPECT_TRUE(task.IsFirstWorkerAssigned(&steady));
    EXPECT_FALSE(task.IsFirstWorkerAssigned(&quick));
    EXPECT_FALSE(task.IsAllWorkersReady());
    EXPECT_TRUE(task.TryDeleteAssignedWorker(&steady));
    EXPECT_FALSE(task.TryDeleteAssignedWorker(&steady));
    EXPECT_TRUE(task.IsAllWorkersReady());
    EXPECT_TRUE(task.IsFirstWorkerAssigned(&quick));
}

TEST_F(TaskTest, OnlyRunningStampsTheRunningTime) {
    Task task = Make(0);
    EXPECT_EQ(task.GetRunningTime(), Task::NotRunning);
    EXPECT_FALSE(task.IsCostPaid());

    task.SetStatus(ETaskStatus::Running);
    const float started = task.GetRunningTime();
    task.SetStatus(ETaskStatus::Finished);

    EXPECT_NE(started, Task::NotRunning);
    EXPECT_EQ(task.GetRunningTime(), started);
    EXPECT_EQ(task.GetBorrowedResources(), (ResourceStacks{{2, EResourceType::Wood}}));
}

TEST_F(TaskTest, TheCustomTargetStandsInUntilRemoved) {
    auto* main = reinterpret_cast<ITaskTarget*>(0x10);
    auto* elsewhere = reinterpret_cast<ITaskTarget*>(0x20);
    Task task(main, {}, 0, ETaskPriority::Low, false, ETaskType::Sync);

    task.SetCustomTarget(elsewhere);
    EXPECT_EQ(task.GetTarget(), elsewhere);
    EXPECT_EQ(task.GetMainTarget(), main);
    task.RemoveCustomTarget();
    EXPECT_EQ(task.GetTarget(), main);
}

}  // namespace
}  // namespace Game
