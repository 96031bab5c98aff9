/*
 * Checks the steps in which a worker works at an object: how long they last, what the target is
 * told and which animation remains. The fixture ties one worker and one target together through a
 * shared task, and the fake target counts starts, finishes and cancels. Tests queue a step, step
 * the clock and read those counts. A worker's interaction factor shortens the work, even when it
 * changes halfway.
 */
#include "engine/container/signal_bus.h"
#include "map/tasks/task.h"
#include "map/workers/worker_signals.h"
#include "tests/workers/ai/ai_worker_test.h"
#include "workers/ai/ai_interact_progress_tasks.h"
#include "workers/ai/ai_interact_task.h"
#include "workers/ai/ai_pressing_button_task.h"
#include "workers/ai/ai_secondary_interact_task.h"
#include "workers/ai/hungry_provider.h"
#include "workers/ai/producing_provider.h"

namespace Game {
namespace {

using namespace testing;
using Fakes::FakeTarget;

class AIInteractionStepsTest : public Fakes::AIWorkerTest {
protected:
    // The target must exist before the task, which is built on its address; the worker is assigned
    // before any step is made from that task.
    AIInteractionStepsTest() : Target(AddTarget(1)) {
        WorkerTask =
            std::make_shared<Task>(&Target, ResourceStacks{}, 0.0f, ETaskPriority::Low, false, ETaskType::Sync);
        WorkerTask->AssignWorker(&Body());
    }

    std::shared_ptr<AIInteractTask> Interact(float seconds) {
        // The 3.0f is the interaction type that the worker's body reports later, not a time.
        return Resolve<AIInteractTaskFactory>(Body()).Create(seconds, 3.0f, Target, Body(), WorkerTask);
    }

    FakeTarget& Target;
    TaskPtr WorkerTask;
};

TEST_F(AIInteractionStepsTest, TheWorkRunsAtTheTasksFactorAndShowsTheBoostAtItsEnd) {
    Body().Interact = 1.5f;
    const auto work = Interact(3);
    Queue().PushTask(work);

    Step();
    // Three seconds of work at a factor of 1.5 take two.
    EXPECT_NEAR(work->LastTime(), 2, 0.02);
    EXPECT_EQ(Body().GetState(), EAIAnimationState::Working);
    EXPECT_EQ(Body().InteractionType, 3);
    EXPECT_GT(Body().Facing.X, 0);
    EXPECT_EQ(Target.Starts, 1);

    // With the first frame this is still short of two seconds; the 0.15 that follow bring it past
    // them.
    StepSeconds(1.9);
    EXPECT_EQ(Target.Finishes, 0);
    StepSeconds(0.15);
    EXPECT_EQ(Target.Finishes, 1);
    EXPECT_EQ(Target.Cancels, 0);
    EXPECT_EQ(Body().BoosterEffects, 1);
    EXPECT_EQ(Body().GetState(), EAIAnimationState::Staying);
}

TEST_F(AIInteractionStepsTest, AWorkOfNoTimeStartsAndEndsInOneFrame) {
    Queue().PushTask(Interact(0));

    Step();

    // Work of zero length must not skip the target: it still hears one start and one finish.
    EXPECT_EQ(Target.Starts, 1);
    EXPECT_EQ(Target.Finishes, 1);
    EXPECT_EQ(Body().BoosterEffects, 0);
}

TEST_F(AIInteractionStepsTest, AnInterruptedWorkIsReportedCancelled) {
    Queue().PushTask(Interact(3));
    StepSeconds(1);

    Queue().Reset();

    // The target hears of either a cancel or a finish for one piece of work, never both here.
    EXPECT_EQ(Target.Cancels, 1);
    EXPECT_EQ(Target.Finishes, 0);
}

TEST_F(AIInteractionStepsTest, AFasterWorkerSpeedsUpTheRestOfTheWork) {
    const auto work = Interact(4);
    Queue().PushTask(work);
    StepSeconds(1);

    // The factor is set before the signal is fired, so the running step finds the new value when
    // it works out its remaining time.
    Body().Interact = 3;
    Bus().Fire(WorkerSpeedUpdatedSignal{&Body(), WorkerSpeedMultiplierType::Interact});

    // Three seconds were left; at three times the speed they take one.
    EXPECT_NEAR(work->LastTime(), 1, 0.05);
    StepSeconds(1.1);
    EXPECT_EQ(Target.Finishes, 1);
}

TEST_F(AIInteractionStepsTest, TheOtherWorkersShareTheWorkSilently) {
    Queue().PushTask(Resolve<AISecondaryInteractTaskFactory>(Body()).Create(1.0f, 0.0f, Target, Body(), WorkerTask));

    StepSeconds(1.2);

    EXPECT_EQ(Queue().GetTaskCount(), 0);
    // The counts only grow, so a sum of zero proves that none of the three was reported.
    EXPECT_EQ(Target.Starts + Target.Finishes + Target.Cancels, 0);
}

TEST_F(AIInteractionStepsTest, AWorkerArrivingAtFinishedProgressLeavesUntouched) {
    int fails = 0;
    // The last function says that the progress is already complete, so the step must end without a
    // start and without calling the failure function.
    Queue().PushTask(
        std::make_shared<AIInteractProgressOtherTask>(0.0f, Target, [&](IAIFacade&) { ++fails; }, [] { return true; }));

    Step();

    EXPECT_EQ(Queue().GetTaskCount(), 0);
    EXPECT_EQ(Target.Starts, 0);
    EXPECT_EQ(fails, 0);
    // Either no animation was set at all or the worker ended up standing; both count as untouched.
    EXPECT_TRUE(Body().States.empty() || Body().GetState() == EAIAnimationState::Staying);
}

TEST_F(AIInteractionStepsTest, AButtonOfAnEmptyProducerIsLetGoAtOnce) {
    struct Producer final : IProducingProvider {
        bool IsBusy() const override { return false; }
        // Empty but not busy, so there is nothing for the worker to wait for.
        bool IsEmpty() const override { return true; }
        void SetBusy() override {}
        void SetEmpty() override { ++Emptied; }
        int Emptied = 0;
    } producer;
    Queue().PushTask(std::make_shared<AIPressingButtonTask>(producer, Target));

    Step();

    // The press still runs its full course for the target, and the producer is told once that it
    // is empty.
    EXPECT_EQ(producer.Emptied, 1);
    EXPECT_EQ(Target.Starts, 1);
    EXPECT_EQ(Target.Finishes, 1);
    EXPECT_EQ(Body().InteractionType, static_cast<float>(EInteractionType::Button));
}

/// A hungry worker's hunger that is told, as an object, when its share of the work is done.
class Hunger final : public IHungryProvider, public IInteractableTarget {
public:
    // Only the finish is counted; the other members give fixed answers because the interfaces
    // demand them.
    int Finishes = 0;

    bool IsHungry() const override { return false; }
    void Feed() override {}
    void Hungry() override {}
    bool IsAllFeed() const override { return false; }
    void OnInteractionStarted() override {}
    void OnInteractionProcessed(std::string_view) override {}
    void OnInteractionFinished(int) override { ++Finishes; }
    void OnInteractionCancelled() override {}
    bool IsLightAvailable() const override { return true; }
    bool IsInteractable() const override { return true; }
    bool IsAvailable() const override { return true; }
    bool IsAvailableForDeadlockManager() const override { return true; }
    bool IsInteractableOrWorking() const override { return true; }
    bool IsInteractableOrWorkingForDeadlockManager() const override { return true; }
    // Hunger has no object in the scene; the step gets its place from the separate target.
    SceneObject* GetSceneObject() const override { return nullptr; }
    bool IsProvideCustomPipeline() const override { return false; }
    void ProvisionCustomPipeline(AIController&, const std::shared_ptr<Task>&, IAIFacade&, bool) override {}
    bool IsProvideCustomPostPipeline() const override { return false; }
    void ProvisionCustomPostPipeline(AIController&, const std::shared_ptr<Task>&, IAIFacade&, bool) override {}
};

TEST_F(AIInteractionStepsTest, AHungryWorkersShareRunsAtItsTasksFactorAndFeedsBackItsEnd) {
    Body().Interact = 2;
    Hunger hunger;
    const auto share = std::make_shared<AISecondaryInteractHungryTask>(hunger, 2.0f, 0.0f, Target, Body(), WorkerTask);
    Queue().PushTask(share);

    Step();
    // Two seconds at a factor of 2 take one.
    EXPECT_NEAR(share->LastTime(), 1, 0.02);
    StepSeconds(1.05);

    // The end goes to the hunger alone, so the shared target does not count a finish for this
    // worker's share.
    EXPECT_EQ(hunger.Finishes, 1);
    EXPECT_EQ(Target.Finishes, 0);
}

}  // namespace
}  // namespace Game
