#include "interactables/kinds/consumers/consumers_checker.h"

#include <gmock/gmock.h>

#include "interactables/framework/base_state.h"
#include "map/interactables/interactable_signals.h"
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

}  // namespace
}  // namespace Game
