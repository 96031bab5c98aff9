#include "interactables/kinds/consumers/consumers_checker.h"

#include <gmock/gmock.h>

#include "interactables/framework/base_state.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task.h"
#include "tests/interactables/kinds/worker_road.h"

namespace Game {
namespace {

/// A timber stack at the end of a road from the workers' home, with nobody on the level wanting wood at first.
class ConsumersCheckerTest : public Testing::WorkerRoadTest {
protected:
    ConsumersCheckerTest() {
        LoadRoad(4);
        Stack = &Spawn("objects/consumers/timber_stack", {3, 0, 0});
        Checker = Stack->Object().GetComponent<ConsumersChecker>();
    }

    StateController* Stack = nullptr;
    ConsumersChecker* Checker = nullptr;
};

TEST_F(ConsumersCheckerTest, TheStackIsOpenOnlyWhileSomethingOnTheLevelAsksForItsWood) {
    auto& open = StateOf<BaseState>(*Stack, 0);
    auto& covered = StateOf<BaseState>(*Stack, 1);
    ASSERT_NE(Checker, nullptr);
    EXPECT_EQ(Stack->GetCurrentStateIndex(), 1) << "its first check found nobody";
    EXPECT_FALSE(covered.Interactable);
    EXPECT_FALSE(Checker->IsConsumerExists());

    auto& rack = Spawn("objects/farm/log_rack", {0, 3, 0});
    Bus().Fire(StateChangedGlobalSignal{&rack});
    EXPECT_EQ(Stack->GetCurrentStateIndex(), 0) << "a rack wants wood";
    EXPECT_TRUE(open.Interactable);
    EXPECT_TRUE(covered.Interactable) << "the state it rested in is the one marked by that run";
    EXPECT_TRUE(Checker->IsConsumerExists());

    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(*Stack, false, false));
    const std::shared_ptr<Task> draw = Get<ITaskManager>().GetTaskForTarget(*Stack);
    Step(10);
    ASSERT_NE(draw->GetStatus(), ETaskStatus::Done) << "the worker is still on the road";
    for (int load = 0; load < 3; ++load) {
        rack.OnInteractionFinished(1);
    }
    EXPECT_EQ(draw->GetStatus(), ETaskStatus::Cancelled) << "the full rack wants no more";
    EXPECT_EQ(Stack->GetCurrentStateIndex(), 1);
    EXPECT_FALSE(covered.Interactable);
    EXPECT_FALSE(Checker->IsConsumerExists());
}

// Both tables wait laid while a truck wants food; fetching from one blocks the other until that task leaves the queue.
TEST_F(ConsumersCheckerTest, WhileOneActorTableIsServedTheOtherWaitsItsTurn) {
    Spawn("objects/farm/farm_truck", {0, 3, 0});
    auto& first = Spawn("objects/consumers/serving_table", {1, 0, 0});
    auto& second = Spawn("objects/consumers/serving_table", {2, 0, 0});
    auto* waiting = second.Object().GetComponent<ConsumersChecker>();
    // Objects that come after the start of play learn their ways at the next change.
    Bus().Fire(PathChangedSignal{});
    EXPECT_EQ(first.GetCurrentStateIndex(), 0) << "tables switch no states";
    EXPECT_TRUE(waiting->IsConsumerExists());

    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(first, false, false));
    EXPECT_TRUE(waiting->Blocked);
    EXPECT_FALSE(StateOf<BaseState>(second, 0).Interactable);
    EXPECT_FALSE(first.Object().GetComponent<ConsumersChecker>()->Blocked);

    ASSERT_TRUE(Get<ITaskManager>().TryCancelTask(first, false));
    ASSERT_TRUE(StepUntil([&] { return Get<ITaskManager>().GetTaskForTarget(first) == nullptr; }, 5));
    EXPECT_FALSE(waiting->Blocked);
    EXPECT_TRUE(StateOf<BaseState>(second, 0).Interactable) << "back to its own last result";
}

}  // namespace
}  // namespace Game
