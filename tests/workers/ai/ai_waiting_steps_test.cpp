/*
 * Checks the steps that hold a worker's queue until something outside them happens: other workers
 * arrive, a blocked way opens, food comes or the queue is reset. A finished wait leaves the queue,
 * so the tests mostly read the task count, one while waiting and zero after.
 */
#include "engine/container/signal_bus.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "tests/workers/ai/ai_worker_test.h"
#include "workers/ai/ai_function_task.h"
#include "workers/ai/ai_task_binding.h"
#include "workers/ai/ai_wait_aviability_path_task.h"
#include "workers/ai/ai_wait_food_task.h"
#include "workers/ai/ai_wait_for_other_workers.h"
#include "workers/ai/ai_wait_inside_tasks.h"
#include "workers/ai/hungry_provider.h"

namespace Game {
namespace {

using namespace testing;

class AIWaitingStepsTest : public Fakes::AIWorkerTest {};

TEST_F(AIWaitingStepsTest, TheWorkersOfATaskGoOnTogetherOnceAllAreThere) {
    Fakes::FakeTarget& target = AddTarget(2, {}, 2);
    const auto task =
        std::make_shared<Task>(&target, ResourceStacks{}, 0.0f, ETaskPriority::Low, false, ETaskType::Sync);
    task->AssignWorker(&Body());
    Queue().PushTask(Resolve<AIWaitForOtherWorkersFactory>(Body()).Create(task));

    // Alone and ready, the first still waits for the worker the object needs besides it.
    StepSeconds(3);
    EXPECT_EQ(Queue().GetTaskCount(), 1);

    Fakes::WorkerBody& second = AddBody({1, 0, 0});
    // Both wait steps share this task, and through it the first worker's step learns that the
    // second has come.
    task->AssignWorker(&second);
    QueueOf(second).PushTask(Resolve<AIWaitForOtherWorkersFactory>(second).Create(task));
    // Two frames leave room for the queue that ticks first to notice the other worker.
    Step(2);

    EXPECT_EQ(Queue().GetTaskCount(), 0);
    EXPECT_EQ(QueueOf(second).GetTaskCount(), 0);
}

TEST_F(AIWaitingStepsTest, APathWaitHoldsOnlyWhileTheWayExistsButIsBlocked) {
    SceneObject& obstacle = ObjectAt(-1);
    struct Case {
        Path::EPathStatus Status;
        bool Waits;
    };
    // The blocked case must stay last: its wait remains in the queue, and the checks after the
    // loop go on with it.
    for (const Case& current : {Case{Path::EPathStatus::Ok, false}, Case{Path::EPathStatus::NotFound, false},
                                Case{Path::EPathStatus::Blocked, true}}) {
        SCOPED_TRACE(static_cast<int>(current.Status));
        SceneObject& target = ObjectAt(3);
        Graph().SetStatus(0, 3, current.Status);
        if (current.Status == Path::EPathStatus::Blocked) {
            Graph().Block(0, 3, WayThrough({&obstacle}));
        }
        Queue().PushTask(Resolve<AIWaitAviabilityPathTask::Factory>(Body()).Create(target));
        Step(2);
        EXPECT_EQ(Queue().GetTaskCount(), current.Waits ? 1 : 0);
    }

    // The way opens when some object changes its state.
    Graph().SetStatus(0, 3, Path::EPathStatus::Ok);
    // The new status alone changes nothing, because the step looks at the way again only after the
    // signal.
    Step();
    EXPECT_EQ(Queue().GetTaskCount(), 1);
    Bus().Fire(StateChangedGlobalSignal{});
    Step();
    EXPECT_EQ(Queue().GetTaskCount(), 0);
}

TEST_F(AIWaitingStepsTest, AFedWorkerGoesOnAMomentLater) {
    struct Hunger final : IHungryProvider {
        bool IsHungry() const override { return Hungry_; }
        void Feed() override { Hungry_ = false; }
        void Hungry() override { Hungry_ = true; }
        bool IsAllFeed() const override { return false; }
        bool Hungry_ = true;
    } hunger;
    const auto wait = std::make_shared<AIWaitFoodTask>(hunger);
    Queue().PushTask(wait);
    StepSeconds(1);
    // Nobody can tell when food will come, so the remaining time is the largest float and not a
    // guess.
    EXPECT_EQ(wait->LastTime(), std::numeric_limits<float>::max());

    hunger.Feed();
    // The worker lingers after being fed: 0.15 seconds are too few, 0.25 in all are enough.
    StepSeconds(0.15);
    EXPECT_EQ(Queue().GetTaskCount(), 1);
    StepSeconds(0.1);
    EXPECT_EQ(Queue().GetTaskCount(), 0);
}

TEST_F(AIWaitingStepsTest, AWorkerParkedInsideAnObjectComesOutOnlyWhenItsQueueIsReset) {
    // The object's own container makes the step, as a level object's pipeline does.
    Fakes::FakeTarget& target = AddTarget(1);
    // The worker's container is the parent, so the step can get the target from here and the rest
    // from the worker. All bindings must be made before Build(), and the factory is resolved after
    // it.
    DiContainer objectContainer(&ContainerOf(Body()));
    objectContainer.BindInstance(target).As<IInteractableTarget>();
    BindAITaskFactory<AIWaitAndFunction>(objectContainer);
    objectContainer.Build();
    int ends = 0;
    bool behind = false;
    Queue().PushTask(objectContainer.Resolve<AIWaitAndFunction::Factory>().Create([&](IAIFacade&) { ++ends; }));
    // The step in front never ends by itself and a reset drops the whole queue, so this one must
    // not run.
    Queue().PushTask(std::make_shared<AIFunctionTask>([&](IAIFacade&) { behind = true; }));

    StepSeconds(2);
    EXPECT_FALSE(Body().Visible);
    EXPECT_EQ(target.Starts, 1);

    Queue().Reset();
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Body().Visible);
    // Unlike AIInteractTask, which reports a cancel when it is reset, this step reports a finish,
    // because a reset is its normal end.
    EXPECT_EQ(target.Finishes, 1);
    EXPECT_FALSE(behind);
}

}  // namespace
}  // namespace Game
