#include "devtools/bot/selection/goal_reserve_filter.h"

#include <gmock/gmock.h>

#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "devtools/bot/bot_actions.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/production/production_state.h"
#include "map/resources/i_resource_manager.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

class GoalReserveFilterTest : public Testing::LevelTest {
protected:
    static std::vector<std::string> Considered() { return Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); }

    static void Give(const ResourceStacks& stacks) { Get<IResourceManager>().Push(stacks); }
};

TEST_F(GoalReserveFilterTest, TheGoalsWoodIsNeverSpentOnTheCottage) {
    PlayLevel(0);
    // The cottage's four wood of the six to collect: the woodpile can bring the rest, so the cottage waits.
    Give({{4, EResourceType::Wood}});
    EXPECT_THAT(Considered(), AllOf(Contains("woodpile"), Not(Contains("cottage"))));

    // With the woodpile worked out, the rest lies in the storehouse past the stump, and the food that clears the stump
    // goes first: a new worker would open no way to it.
    Object("woodpile").DestroyNow();
    Step();
    EXPECT_THAT(Considered(), AllOf(Contains("stump"), Not(Contains("cottage"))));
}

TEST_F(GoalReserveFilterTest, TheStockThatAClosedGateWaitsForIsSavedUpUntilItOpens) {
    PlayLevel(10);
    // Enough for the cottage and the goals' rocks, but not for those and the gate's ten wood besides.
    Give({{17, EResourceType::Wood}, {8, EResourceType::Food}});
    EXPECT_THAT(Considered(), AllOf(Contains("woodpile"), Not(Contains("cottage")), Not(Contains("fence"))));

    Object("gate").GetComponent<StateController>()->SetState(1);
    EXPECT_THAT(Considered(), AllOf(Contains("cottage"), Contains("fence")));
}

TEST_F(GoalReserveFilterTest, TheWoodcuttersAreCalledOnlyWhenWhatTheyEatIsNoGoalsReserve) {
    PlayLevel(5);
    Give({{3, EResourceType::Food}});
    // They eat berries, and the goals want only wood.
    EXPECT_THAT(Considered(), Contains("woodcutters_camp"));

    // Fed on wood, they would eat the rockfalls' props however much is saved.
    auto& camp = Object("woodcutters_camp").RequireComponent<StateController>();
    auto* working = dynamic_cast<Converter::ProductionState*>(camp.GetStates()[1]);
    ASSERT_NE(working, nullptr);
    working->BalanceSettings->Cost = {{1, EResourceType::Wood}};
    Give({{40, EResourceType::Wood}});
    EXPECT_THAT(Considered(), AllOf(Contains("berry_bush"), Not(Contains("woodcutters_camp"))));
}

TEST_F(GoalReserveFilterTest, TheWoodHeldBackForTheFloorBelowIsStillGatheredForTheStairDown) {
    PlayLevel(15);
    // Just what the rockfall and the mine's props want: the stair's two wood would dig into it, so the stair waits,
    // and the woodpiles must go on, though no object in reach asks for that much.
    Give({{13, EResourceType::Wood}, {1, EResourceType::Food}});
    EXPECT_THAT(Considered(), AllOf(Contains("woodpile"), Not(Contains("stair"))));
}

}  // namespace
}  // namespace Game
