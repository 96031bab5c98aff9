/*
 * Plays the round of a hungry worker on a real level: it hides in its den until food is delivered,
 * comes out free, works on the rocks and walks home, where it turns hungry again only if something
 * still needs it. The fixture swaps two objects of the level for the rocks and the den, and feeds
 * the den through an ordinary task. The tests keep one order: set up, give the dinosaur three
 * seconds to settle, feed it, and only then order the rocks. Signals are recorded from the moment
 * a test asks for them, so where that call stands decides what is counted.
 */
#include <algorithm>

#include "engine/animation/figure_renderer.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/homes/dinosaur_hungry_building.h"
#include "level/goals/worker_home_signals.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/workers/worker_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/interactables/homes/home_play_test.h"
#include "workers/ai/hungry_provider.h"
#include "workers/i_worker_controller.h"
#include "workers/i_worker_view.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

/// A den of hungry dinosaurs and rocks that only they shift, set down in the fifth level in place of its first
/// woodpile and of the tinker's hut, and played as a player plays them.
class DinosaurDenPlayTest : public HomePlayTest {
protected:
    /// The rocks first: a dinosaur keeps the objects of its kind that stand when it first shows.
    DinosaurHungryBuilding& SetUpDen(const std::string& rocks = "tests/dino_rocks",
                                     const std::function<void(StateController&)>& prepare = {}) {
        Replace("woodpile", rocks, "rocks");
        return static_cast<DinosaurHungryBuilding&>(
            Replace("tinker_hut", "objects/homes/dinosaur_den", "den", prepare));
    }

    static std::vector<WorkerFacade*> Dinosaurs() { return WorkersOf(EWorkerType::DinosaurHungry); }

    // The cast is to a reference, so a view without a hunger provider throws std::bad_cast and
    // fails the test at once.
    static IHungryProvider& Hunger(WorkerFacade& dinosaur) {
        return dynamic_cast<IHungryProvider&>(dinosaur.GetWorkerView());
    }

    static void Give(int count, EResourceType type) { Get<IResourceManager>().Push({{count, type}}); }

    // Needs the dinosaur's home to stand under the name "den". A failed ASSERT returns from this
    // helper only, and the calling test runs on to its own checks.
    void Feed() {
        // The food is in stock before the order is given, so that the feeding can be paid for.
        Give(2, EResourceType::Food);
        const std::shared_ptr<Task> feeding = Order("den");
        ASSERT_NE(feeding, nullptr);
        ASSERT_TRUE(Finish(feeding, 40));
        // The dinosaur stretches out of its sleep, and eats a moment longer.
        StepSeconds(2);
    }
};

TEST_F(DinosaurDenPlayTest, AFedDinosaurWorksEndsItsTaskAndComesBackHungry) {
    // Both records start before the den is placed, because the move home and the bonus are
    // announced during its set-up or the three seconds after it.
    const auto& home = Record<WorkerMovedToHomeSignal>();
    const auto& bonuses = Record<UpdateBonusSignal>();
    DinosaurHungryBuilding& den = SetUpDen();
    StepSeconds(3);
    // Checked with ASSERT because front() on an empty vector is undefined behaviour.
    ASSERT_EQ(Dinosaurs().size(), 1U);
    WorkerFacade& dinosaur = *Dinosaurs().front();
    EXPECT_FALSE(home.empty());
    EXPECT_TRUE(Hunger(dinosaur).IsHungry());
    EXPECT_FALSE(dinosaur.GetWorkerView().GetVisibility()) << "hungry, it hides in its den";
    EXPECT_EQ(dinosaur.GetWorkerState(), EWorkerState::Busy) << "until it is fed";
    EXPECT_TRUE(std::ranges::any_of(
        bonuses, [](const UpdateBonusSignal& signal) { return signal.BonusType == BonusType::MultifunctionalHammer; }));
    EXPECT_EQ(Order("rocks"), nullptr) << "no dinosaur is free for the rocks";
    EXPECT_TRUE(den.IsInteractable());

    Feed();
    EXPECT_FALSE(Hunger(dinosaur).IsHungry());
    EXPECT_TRUE(dinosaur.GetWorkerView().GetVisibility());
    EXPECT_EQ(dinosaur.GetWorkerState(), EWorkerState::Free);
    EXPECT_FALSE(den.IsInteractable()) << "a fed dinosaur keeps the den shut";

    const auto& freed = Record<WorkerFreeSignal>();
    const auto& busy = Record<WorkerBusySignal>();
    // The same order gave no task above. The feeding in between is what makes a dinosaur available
    // for it.
    const std::shared_ptr<Task> job = Order("rocks");
    ASSERT_NE(job, nullptr);
    ASSERT_TRUE(Finish(job, 40)) << "the dinosaur ends its task, which then leaves the queue";
    EXPECT_EQ(job->GetStatus(), ETaskStatus::Done);
    EXPECT_EQ(freed.size(), 1U) << "free and at once busy again on its way home";
    // One as the dinosaur takes the job and one as it turns for home: 1 + 1 = 2.
    EXPECT_EQ(busy.size(), 2U);

    // Time enough for the walk home, at whose end the dinosaur hides and is hungry again.
    StepSeconds(8);
    EXPECT_TRUE(Hunger(dinosaur).IsHungry());
    EXPECT_FALSE(dinosaur.GetWorkerView().GetVisibility());
    EXPECT_TRUE(den.IsInteractable()) << "the rocks still want a second job";
}

TEST_F(DinosaurDenPlayTest, OnceNothingNeedsItTheDinosaurComesBackFedAndFree) {
    // Unlike the default rocks, which want a second job, this template is through after one, so
    // the hunger has no reason to return.
    SetUpDen("tests/dino_rock");
    StepSeconds(3);
    WorkerFacade& dinosaur = *Dinosaurs().front();
    Feed();
    const std::shared_ptr<Task> job = Order("rocks");
    ASSERT_NE(job, nullptr);
    ASSERT_TRUE(Finish(job, 40));
    // Started only after the job, so that the bonus announced at the den's set-up is not counted.
    // The list must then stay empty for the whole way home.
    const auto& bonuses = Record<UpdateBonusSignal>();
    StepSeconds(8);
    EXPECT_FALSE(Hunger(dinosaur).IsHungry());
    EXPECT_TRUE(dinosaur.GetWorkerView().GetVisibility());
    EXPECT_EQ(dinosaur.GetWorkerState(), EWorkerState::Free);
    EXPECT_TRUE(bonuses.empty());
}

TEST_F(DinosaurDenPlayTest, ACancelledDinosaurWalksHomeFreeAndIsNotMadeHungry) {
    SetUpDen();
    StepSeconds(3);
    WorkerFacade& dinosaur = *Dinosaurs().front();
    Feed();
    const std::shared_ptr<Task> job = Order("rocks");
    ASSERT_NE(job, nullptr);
    // One second in, the dinosaur has set out but not yet arrived, which is when a call to go home
    // could turn it round.
    StepSeconds(1);
    // Asked for by a cancel inside a teleporter's tunnel: it must neither fail nor turn the dinosaur round.
    dinosaur.GoToSpawnPoint(Object("den").GetPosition());
    EXPECT_EQ(dinosaur.GetCurrentTask(), job);
    EXPECT_EQ(dinosaur.GetWorkerState(), EWorkerState::Busy) << "still on its way to the rocks";

    // A tap on an object whose task is under way cancels that task, so the wait below ends with
    // the cancel and not with finished work.
    Tap("rocks");
    ASSERT_TRUE(Finish(job, 5)) << "the tap cancelled it";
    StepSeconds(8);
    // The default rocks still want work, and after a finished job the dinosaur would be hungry
    // here, as in the first test. It stays fed because its job was cancelled.
    EXPECT_FALSE(Hunger(dinosaur).IsHungry());
    EXPECT_TRUE(dinosaur.GetWorkerView().GetVisibility());
    EXPECT_EQ(dinosaur.GetWorkerState(), EWorkerState::Free);
}

TEST_F(DinosaurDenPlayTest, TwoDinosaursShareAJobOnlyTheFirstEndsItAndBothComeBackHungry) {
    Replace("woodpile", "tests/dino_rocks", "rocks", [](StateController& rocks) {
        // Inactive states are included, so that the states the rocks reach later ask for two
        // workers as well.
        for (BaseState* state : rocks.Object().GetComponentsInChildren<BaseState>(Inactive::Include)) {
            // A state without balance settings has no worker count to change.
            if (state->BalanceSettings) {
                state->BalanceSettings->WorkerCount = 2;
            }
        }
    });
    // The start state decides how many dinosaurs the den opens with, here 2. It is set in the
    // prepare step because it must be in place before the den starts.
    Replace("tinker_hut", "objects/homes/dinosaur_den", "den", [](StateController& den) { den.StartState = 2; });
    StepSeconds(3);
    ASSERT_EQ(Dinosaurs().size(), 2U);
    // One feeding has to free both dinosaurs, since the job below asks for two workers.
    Feed();

    const auto& statuses = Record<TaskStatusChangedSignal>();
    const std::shared_ptr<Task> job = Order("rocks");
    ASSERT_NE(job, nullptr);
    ASSERT_TRUE(Finish(job, 40));
    std::vector<ETaskStatus> ofJob;
    // The record holds the changes of every task, so those of this job are picked out, in the
    // order they came.
    for (const TaskStatusChangedSignal& signal : statuses) {
        if (signal.Task == job) {
            ofJob.push_back(signal.ETaskStatus);
        }
    }
    ASSERT_FALSE(ofJob.empty());
    EXPECT_EQ(ofJob.back(), ETaskStatus::Done) << "nothing changes the task after its end";
    // Both dinosaurs come to the end of the job. If each of them ended the task, the count would
    // be 2.
    EXPECT_EQ(std::ranges::count(ofJob, ETaskStatus::Done), 1);

    StepSeconds(8);
    for (WorkerFacade* dinosaur : Dinosaurs()) {
        EXPECT_TRUE(Hunger(*dinosaur).IsHungry());
    }
}

TEST_F(DinosaurDenPlayTest, AWakeUpFigureWithNothingToPlayStillLetsTheDinosaursOut) {
    SetUpDen("tests/dino_rocks", [](StateController& den) {
        // With no start clip the waking figure plays nothing, so the dinosaurs' release must not
        // depend on a clip running out.
        den.Object().Find("Waking")->RequireComponent<FigureRenderer>().StartClip.clear();
    });
    StepSeconds(3);
    WorkerFacade& dinosaur = *Dinosaurs().front();
    Feed();
    EXPECT_FALSE(Hunger(dinosaur).IsHungry());
    EXPECT_EQ(dinosaur.GetWorkerState(), EWorkerState::Free);
}

}  // namespace
}  // namespace Game
