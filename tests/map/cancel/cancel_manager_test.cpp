/*
 * Drives the cancel stack through its factory and the bonus signals and checks what a bonus
 * undoes, what it skips and what leaves the stack by itself. A test creates commands, fires
 * StartBonusSignal through UseBonus and reads the result from fake workers, the mock task manager
 * and recorded signals. Records also go when their worker is freed, their task ends or their time
 * runs out, which UpdateBonusSignal announces.
 */
#include "map/cancel/cancel_manager.h"

#include "engine/container/installer.h"
#include "engine/runtime/time.h"
#include "map/cancel/cancel_command.h"
#include "map/cancel/cancel_command_factory.h"
#include "map/tasks/task.h"
#include "map/tasks/task_target.h"
#include "map/workers/worker_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/app/game_test.h"
#include "tests/map/level_doubles.h"
#include "tests/map/support/mock_task_manager.h"

namespace Game {

/// What the level scene gives the cancel stack: the bonus signals and a task queue.
class CancelTestInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<StartBonusSignal, StopBonusSignal, UpdateBonusSignal, CancelBonusSignal, WorkerFreeSignal>();
        // Bound as itself and as ITaskManager, so the fixture sets its expectations on the very
        // object that is called through the interface.
        container.Bind<testing::NiceMock<Testing::MockTaskManager>>().As<ITaskManager>();
    }
};

const ComponentType<CancelTestInstaller> cancelTestInstallerType;

namespace {

using namespace testing;
using Fakes::FakeWorker;
using Testing::GameTest;
using Testing::MockTaskManager;

// Its answers are fixed; the tests recognise it by address, through Ref(_target).
class StubTarget final : public ITaskTarget {
public:
    bool IsAllWorkersAtOnce() const override { return true; }
    ECancelCommandType GetCancelType() const override { return ECancelCommandType::Task; }
    bool IsCheckPathToTarget() const override { return true; }
    bool IsCheckCustomAbilityCreateTask() const override { return false; }
    bool CheckCustomAbilityCreateTask() override { return true; }
    SceneObject* GetSceneObject() const override { return nullptr; }
    EWorkerType GetWorkerType() const override { return EWorkerType::Worker; }
    EHandleType GetHandleType() const override { return {}; }
    ESubLevelType GetSubLevelType() const override { return ESubLevelType::Main; }
    int GetWorkerCount() const override { return 1; }
    ResourceStacks GetRequireResourceStack() const override { return {}; }
    bool IsInputAvailable() const override { return true; }
    std::string GetAchievementTag() const override { return {}; }
};

class CancelManagerTest : public GameTest {
protected:
    void SetUp() override {
        DiContainer& container = LoadInstallers({"CancelTestInstaller", "CancelManagerInstaller"});
        _manager = &container.Resolve<CancelManager>();
        _factory = &container.Resolve<CancelCommandFactory>();
        _taskManager = &container.Resolve<NiceMock<MockTaskManager>>();
    }

    // The current time goes in as the moment the task was made, from which a hold counts its ten
    // seconds. The tasks of a test share one target.
    TaskPtr MakeTask(bool ignoreCancel = false) {
        return std::make_shared<Task>(&_target, ResourceStacks{}, static_cast<float>(Time::Real()), ETaskPriority::Low,
                                      ignoreCancel, ETaskType::Sync);
    }

    void UseBonus() { Bus().Fire(StartBonusSignal{BonusType::CancelTask}); }

    CancelManager* _manager = nullptr;
    CancelCommandFactory* _factory = nullptr;
    MockTaskManager* _taskManager = nullptr;
    StubTarget _target;
    FakeWorker _walker;
    FakeWorker _builder;
};

TEST_F(CancelManagerTest, TheBonusSkipsWhatCannotBeUndoneAndAlwaysStops) {
    const auto& stops = Record<StopBonusSignal>();
    // The stack is still empty, so there is nothing to undo, yet StopBonusSignal must come all the
    // same.
    UseBonus();
    EXPECT_EQ(stops.size(), 1);

    _factory->Create(ECancelCommandType::Task, &_builder, MakeTask());
    // Uncancel lies on top of the task. The bonus passes over it and cancels the task beneath, and
    // afterwards neither keeps the bonus available.
    _factory->Create(ECancelCommandType::Uncancel, &_walker);
    EXPECT_TRUE(_manager->IsAvailability());

    EXPECT_CALL(*_taskManager, TryCancelTask(Ref(_target), true));
    UseBonus();
    EXPECT_EQ(stops.size(), 2);
    EXPECT_EQ(stops[1].BonusType, BonusType::CancelTask);
    EXPECT_FALSE(_manager->IsAvailability());

    // Another bonus type is ignored, so the number of stops stays at 2.
    Bus().Fire(StartBonusSignal{BonusType::MultifunctionalHammer});
    EXPECT_EQ(stops.size(), 2);
}

TEST_F(CancelManagerTest, AWalkStopsTheWorkerAndExpiresOnceAfterTenSeconds) {
    const auto& frees = Record<WorkerFreeSignal>();
    _factory->Create(ECancelCommandType::Move, &_walker);
    UseBonus();
    EXPECT_EQ(_walker.Cancels, 1);
    ASSERT_EQ(frees.size(), 1);
    EXPECT_EQ(frees[0].Worker, &_walker);

    _factory->Create(ECancelCommandType::Move, &_walker);
    // Recording begins after the command is created, so the expiry alone is counted.
    const auto& updates = Record<UpdateBonusSignal>();
    // After 9 seconds the record is still there, after 11 it is gone; the further 2 show that the
    // update is not sent again.
    StepSeconds(9);
    EXPECT_TRUE(_manager->IsAvailability());
    StepSeconds(2);
    StepSeconds(2);
    EXPECT_EQ(updates.size(), 1);
    EXPECT_FALSE(_manager->IsAvailability());
    UseBonus();
    // Still the one cancel from the first walk: the expired record must not stop the worker again.
    EXPECT_EQ(_walker.Cancels, 1);
}

TEST_F(CancelManagerTest, AFreedWorkerTakesItsOldestRecordOffTheStack) {
    _factory->Create(ECancelCommandType::ManyWorker, &_builder);
    _factory->Create(ECancelCommandType::ManyWorker, &_walker);
    _factory->Create(ECancelCommandType::ManyWorker, &_builder);
    const auto& updates = Record<UpdateBonusSignal>();

    // This signal takes just one of the builder's two records and the next takes the walker's,
    // which leaves one record of the builder for the bonus below.
    Bus().Fire(WorkerFreeSignal{&_builder});
    Bus().Fire(WorkerFreeSignal{&_walker});
    EXPECT_EQ(updates.size(), 2);

    // The bonus frees the builder, and its release takes its remaining record away.
    UseBonus();
    EXPECT_EQ(_builder.Cancels, 1);
    EXPECT_FALSE(_manager->IsAvailability());
}

TEST_F(CancelManagerTest, ATaskWithoutAWorkerCanBeUndoneOnlyUntilItIsOver) {
    const TaskPtr task = MakeTask();
    const TaskPtr fixed = MakeTask(true);
    // The task that ignores cancelling goes below the ordinary one. When the ordinary one is done,
    // this one alone does not make the bonus available.
    _factory->Create(ECancelCommandType::Task, nullptr, fixed);
    _factory->Create(ECancelCommandType::Task, nullptr, task);
    EXPECT_TRUE(_manager->IsAvailability());
    const auto& updates = Record<UpdateBonusSignal>();

    task->SetStatus(ETaskStatus::Done);
    // Several frames pass, yet one update is sent: the finished task leaves the stack once.
    Step(3);
    EXPECT_EQ(updates.size(), 1);
    EXPECT_FALSE(_manager->IsAvailability());
    // Times(0) is needed because a NiceMock would let an unexpected call pass silently.
    EXPECT_CALL(*_taskManager, TryCancelTask).Times(0);
    UseBonus();
}

TEST_F(CancelManagerTest, AHoldExpiresTenSecondsAfterItsTaskWasMade) {
    _factory->Create(ECancelCommandType::Hold, &_builder, MakeTask());
    StepSeconds(5);
    const TaskPtr later = MakeTask();
    _factory->Create(ECancelCommandType::Hold, &_walker, later);
    // At 11 seconds the first hold is over, while the second task, made at 5, is 6 seconds old and
    // keeps the bonus available.
    StepSeconds(6);
    EXPECT_TRUE(_manager->IsAvailability());

    // Both tasks have the same target, so the count is what shows that the expired hold is not
    // cancelled too.
    EXPECT_CALL(*_taskManager, TryCancelTask(Ref(_target), true)).Times(1);
    UseBonus();
    StepSeconds(5);
    EXPECT_FALSE(_manager->IsAvailability());
}

}  // namespace
}  // namespace Game
