#include <gmock/gmock.h>

#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "interactables/kinds/droppable/droppable_producing_building.h"
#include "interactables/kinds/production/producing_building.h"
#include "interactables/kinds/production/producing_provider_state.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/play/play_test.h"
#include "workers/worker.h"

namespace Game {
namespace {

/// Kinds whose workers run steps of their own, set down in a real level at the end of one of its roads and worked
/// as a player works them.
class WorkedKindsPlayTest : public Testing::PlayTest {
protected:
    void SetUp() override { PlayWithoutTheScript(4); }

    template <class Controller>
    Controller& SpawnInPlaceOfTheWoodpile(const std::string& key) {
        return dynamic_cast<Controller&>(SpawnInPlaceOf("woodpile", key));
    }

    /// Plays until the condition holds; false when it still does not after that much play.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds = 60) {
        for (double played = 0; played < seconds && !condition(); played += 0.1) {
            StepSeconds(0.1);
        }
        return condition();
    }
};

TEST_F(WorkedKindsPlayTest, AWorkerHoldsTheLeverUntilTheSecondTapLetsItGo) {
    auto& lever = SpawnInPlaceOfTheWoodpile<ClampedButtonController>("objects/buttons/hold_lever");
    std::vector<std::string> heard;
    lever.Subscrube(&heard, [&](IButton&) { heard.push_back("pull@" + StateOf("spawned")); });
    lever.SubscrubeCancel(&heard, [&](IButton&) { heard.push_back("release@" + StateOf("spawned")); });

    const std::shared_ptr<Task> hold = Order("spawned");
    ASSERT_NE(hold, nullptr);
    EXPECT_TRUE(heard.empty()) << "a task is not yet a pull";
    ASSERT_TRUE(PlayUntil([&] { return lever.IsBusy(); }));
    EXPECT_EQ(hold->GetStatus(), ETaskStatus::WaitingCancel);
    StepSeconds(10);
    EXPECT_EQ(StateOf("spawned"), "Held");
    EXPECT_EQ(Order("spawned"), nullptr) << "the second tap makes no task";
    ASSERT_TRUE(Finish(hold, 5));
    EXPECT_TRUE(lever.IsEmpty());
    EXPECT_EQ(StateOf("spawned"), "Up");
    EXPECT_EQ(heard, (std::vector<std::string>{"pull@Held", "release@Up"}));
}

// The level's one worker is not enough to spare one for a lever that opens nothing.
TEST_F(WorkedKindsPlayTest, TheBotLeavesAnIdleLeverAloneAndLetsAHeldOneGoAfterHalfAMinute) {
    auto& lever = SpawnInPlaceOfTheWoodpile<ClampedButtonController>("objects/buttons/hold_lever");
    const auto considered = [] { return ::Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); };
    EXPECT_THAT(considered(), ::testing::Not(::testing::Contains("spawned")));
    ASSERT_NE(Order("spawned"), nullptr);
    ASSERT_TRUE(PlayUntil([&] { return lever.IsBusy(); }));
    EXPECT_THAT(considered(), ::testing::Not(::testing::Contains("spawned"))) << "held, it is first left alone";
    StepSeconds(31);
    EXPECT_THAT(considered(), ::testing::Contains("spawned")) << "to be let go";
}

TEST_F(WorkedKindsPlayTest, TheKitchenCooksOnlyWhileItsWorkerIsInsideAndRisesWhenHeLeaves) {
    auto& kitchen = SpawnInPlaceOfTheWoodpile<ProducingBuilding>("objects/production/camp_kitchen");
    const int food = Stock(EResourceType::Food);
    StepSeconds(9);
    EXPECT_EQ(Stock(EResourceType::Food), food) << "an empty kitchen cooks nothing";
    const std::shared_ptr<Task> stay = Order("spawned");
    ASSERT_NE(stay, nullptr);
    auto& pot = dynamic_cast<ProducingProviderState&>(*kitchen.GetCurrentState());
    ASSERT_TRUE(PlayUntil([&] { return pot.IsBusy(); }));
    EXPECT_EQ(stay->GetStatus(), ETaskStatus::WaitingCancel);
    StepSeconds(8.1);
    EXPECT_EQ(Stock(EResourceType::Food), food + 2);
    StepSeconds(7);
    Get<TaskManager>().TryCancelTask(kitchen, true);
    ASSERT_TRUE(Finish(stay, 5));
    EXPECT_TRUE(pot.IsEmpty());
    EXPECT_EQ(Stock(EResourceType::Food), food + 2) << "the pot taken off the fire a moment early gives nothing";
    EXPECT_EQ(StateOf("spawned"), "BigPot");
    EXPECT_TRUE(kitchen.IsInteractable()) << "its top level takes workers too";
}

// The level has one worker at its start.
TEST_F(WorkedKindsPlayTest, AWorkerSentIntoTheMillSawsUntilHeIsTakenOutAndHisLeavingLiftsTheHall) {
    auto& mill = SpawnInPlaceOfTheWoodpile<DroppableProducingBuilding>("objects/droppable/plank_mill");
    ASSERT_NE(Order("spawned"), nullptr);
    ASSERT_TRUE(PlayUntil([&] { return mill.GetCurrentWorkerCount() == 1; }));
    EXPECT_FALSE(mill.IsDroppableState() && Get<TaskManager>().TryPushRedropTask(mill))
        << "nobody else is free to join him";
    const int planks = Stock(EResourceType::Plank);
    StepSeconds(9.8);
    EXPECT_EQ(Stock(EResourceType::Plank), planks) << "a batch takes the whole period";
    ASSERT_TRUE(PlayUntil([&] { return Stock(EResourceType::Plank) > planks; }, 1));
    EXPECT_EQ(Stock(EResourceType::Plank), planks + 1);

    IWorker* inside = mill.GetWorker();
    ASSERT_NE(inside, nullptr);
    StepSeconds(5);
    inside->CancelTask();
    ASSERT_TRUE(PlayUntil([&] { return mill.GetCurrentStateIndex() == 1; }, 2));
    EXPECT_EQ(StateOf("spawned"), "Chimney") << "the worker's leaving lifts the hall";
    EXPECT_EQ(mill.GetCurrentWorkerCount(), 0);
    StepSeconds(10);
    EXPECT_EQ(Stock(EResourceType::Plank), planks + 1) << "the half-sawn batch gives nothing";
}

}  // namespace
}  // namespace Game
