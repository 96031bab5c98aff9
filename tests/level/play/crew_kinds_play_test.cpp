#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/accumulators/accumulator_state.h"
#include "interactables/kinds/crews/several_worker_state.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "tests/level/play/play_test.h"
#include "workers/worker.h"

namespace Game {
namespace {

/// Objects that several workers work together, set down on the main road of the sixth level, where three workers
/// wake in the cottage.
class CrewKindsPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { PlayWithoutTheScript(5); }

    /// A fallen oak in place of the first rockfall: 12 seconds of sawing, each worker who joins as quick as the first.
    SeveralWorkerState& FallenOak() {
        _oak = &SpawnInPlaceOf("rockfall", "objects/crews/fallen_oak");
        return dynamic_cast<SeveralWorkerState&>(*_oak->GetCurrentState());
    }

    std::shared_ptr<Task> TaskOfTheOak() const { return Get<ITaskManager>().GetManyWorkerTask(*_oak); }
    bool CancelOnTheOak() const { return Get<ITaskManager>().TryCancelTask(*_oak, false); }

    static bool IsSawn() { return StateOf("spawned") == "Sawn"; }

private:
    StateController* _oak = nullptr;
};

TEST_F(CrewKindsPlayTest, EachTapSendsOneMoreSawyerUpToAFullCrewThatSawsAsFastAsItsSize) {
    SeveralWorkerState& oak = FallenOak();
    for (int tap = 0; tap < 3; ++tap) {
        Tap("spawned");
        Step();
    }
    ASSERT_NE(TaskOfTheOak(), nullptr);
    EXPECT_EQ(TaskOfTheOak()->GetAssignedWorkersCount(), 3);
    Tap("spawned");
    Step();
    EXPECT_EQ(TaskOfTheOak()->GetAssignedWorkersCount(), 3) << "a full crew takes nobody else";
    EXPECT_TRUE(oak.IsShowingHint()) << "nobody works yet";

    ASSERT_TRUE(StepUntil([&] { return oak.GetCurrentWorkerCount() == 3; }, 40));
    EXPECT_FALSE(oak.IsShowingHint());
    const std::vector<Vector3> stands = oak.GetWorkerPositions();
    EXPECT_EQ(oak.GetWorkerSpawnPosition(), stands.back()) << "a full crew on its three stands";

    // From here the three saw at three times one worker's pace.
    const float left = (1 - oak.GetCurrentProgress()) * 12;
    double sawing = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            sawing += 1.0 / 60;
            return IsSawn();
        },
        20));
    EXPECT_NEAR(sawing, left / 3, 0.1);
    Step(3);
    EXPECT_EQ(oak.GetCurrentWorkerCount(), 0) << "the helpers stop as the leader ends";
}

TEST_F(CrewKindsPlayTest, ACancelTakesOnlyTheLastSawyerOffAndTheLeaderSawsOn) {
    SeveralWorkerState& oak = FallenOak();
    for (int tap = 0; tap < 3; ++tap) {
        Tap("spawned");
        Step();
    }
    ASSERT_TRUE(StepUntil([&] { return oak.GetCurrentWorkerCount() == 3; }, 40));
    const std::vector<IWorker*> crew = TaskOfTheOak()->GetAssignedWorkers();

    ASSERT_TRUE(CancelOnTheOak());
    Step();
    EXPECT_EQ(oak.GetCurrentWorkerCount(), 2);
    EXPECT_EQ(TaskOfTheOak()->GetAssignedWorkers(), (std::vector<IWorker*>{crew[0], crew[1]}));
    EXPECT_EQ(crew[2]->GetCurrentTask(), nullptr);
    EXPECT_TRUE(StepUntil([] { return IsSawn(); }, 20)) << "the leader finishes with the one left beside him";
}

TEST_F(CrewKindsPlayTest, ALeaderStoppedOnHisWayCancelsTheWorkAndLosesNothingOfTheStock) {
    SeveralWorkerState& oak = FallenOak();
    Tap("spawned");
    Step(10);
    const std::shared_ptr<Task> task = TaskOfTheOak();
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(oak.GetCurrentWorkerCount(), 0) << "he is still on the road";

    ASSERT_TRUE(CancelOnTheOak());
    Step();
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Cancelled);
    EXPECT_TRUE(task->GetAssignedWorkers().empty());
    EXPECT_EQ(oak.GetCurrentProgress(), 0);
    EXPECT_EQ(oak.GetWorker(), nullptr);
    EXPECT_EQ(StateOf("spawned"), "Work");
    Step(2);
    EXPECT_EQ(TaskOfTheOak(), nullptr) << "the cancelled task leaves the queue";
}

TEST_F(CrewKindsPlayTest, TheWholeCrewOfABoulderSetsToWorkOnlyOnceTheLastOfItStandsReady) {
    SpawnInPlaceOf("rockfall", "objects/crews/boulder");
    const std::shared_ptr<Task> push = Order("spawned");
    ASSERT_NE(push, nullptr);
    Step(3);
    EXPECT_EQ(push->GetAssignedWorkersCount(), 3) << "one tap sends the whole crew";

    ASSERT_TRUE(StepUntil([&] { return push->GetStatus() == ETaskStatus::Running; }, 40));
    EXPECT_TRUE(push->IsAllWorkersReady());
    EXPECT_EQ(StateOf("spawned"), "Work");
    StepSeconds(3.8);
    EXPECT_EQ(StateOf("spawned"), "Work") << "the push lasts four seconds";
    StepSeconds(0.3);
    EXPECT_EQ(StateOf("spawned"), "Rolled");
    EXPECT_TRUE(Finish(push, 40)) << "and the crew goes home";
}

// The crate's crew lifts it where the first rockfall stood; the first of them carries its planks on to the building
// site in place of the second, and none reach the stock.
TEST_F(CrewKindsPlayTest, TheCrewLiftsTheCrateAndItsFirstWorkerCarriesThePlanksOnToTheSite) {
    SpawnInPlaceOf("rockfall", "objects/crews/crate").Object().SetName("crate");
    StateController& site = SpawnInPlaceOf("rockfall_2", "objects/accumulators/building_site");
    Get<SignalBus>().Fire(PathChangedSignal{});
    Step();
    auto& accumulator = dynamic_cast<AccumulatorState&>(*site.GetCurrentState());
    const int wood = Stock(EResourceType::Wood);
    const std::shared_ptr<Task> lift = Order("crate");
    ASSERT_NE(lift, nullptr);
    Step(3);
    EXPECT_EQ(lift->GetAssignedWorkersCount(), 2);

    ASSERT_TRUE(StepUntil([] { return StateOf("crate") == "Empty"; }, 60)) << "it moves on as the planks set out";
    EXPECT_EQ(accumulator.GetCostResources(), (ResourceStacks{{2, EResourceType::Wood}}));
    EXPECT_TRUE(
        StepUntil([&] { return accumulator.GetNeedResources() == ResourceStacks{{2, EResourceType::Wood}}; }, 40));
    EXPECT_EQ(Stock(EResourceType::Wood), wood);
}

// Two push the cart off from their stands; the first to reach his place after the work sets it rolling, and the other
// makes no second one. The cart's stand moves on only once the cart reports its landing.
TEST_F(CrewKindsPlayTest, TheFirstOfTheCrewBackAtHisPlaceSetsOneCartRollingWhoseLandingClearsTheStand) {
    SpawnInPlaceOf("rockfall", "objects/spawn/loaded_cart");
    const auto carts = [] {
        std::vector<StateController*> found;
        for (StateController* controller : Scenes::FindComponents<StateController>()) {
            if (controller->Object().GetName() == "cart_run") {
                found.push_back(controller);
            }
        }
        return found;
    };
    const std::shared_ptr<Task> push = Order("spawned");
    ASSERT_NE(push, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !carts().empty(); }, 60));
    ASSERT_TRUE(Finish(push, 40));
    ASSERT_EQ(carts().size(), 1);
    EXPECT_EQ(StateOf("spawned"), "Work");

    Get<SignalBus>().Fire(FlyingStateControllerMoveCompleteSignal{carts().front()});
    EXPECT_EQ(StateOf("spawned"), "Gone");
    EXPECT_EQ(carts().front()->GetCurrentStateIndex(), 1);
}

}  // namespace
}  // namespace Game
