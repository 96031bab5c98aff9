#include "devtools/bot/selection/staircase_filter.h"

#include <gmock/gmock.h>

#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/selection/default_selector.h"
#include "devtools/bot/selection/kind_selectors.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "level/sublevels/sub_level_manager.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// The test map of two floors, joined by a stair and a pair of trolleys.
constexpr int TwoFloors = 39;

class StaircaseFilterTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        Group = GameLevelGroup::E;
        PlayLevel(TwoFloors);
        // Cleared, the stair's head is a way down.
        Object("stair").RequireComponent<StateController>().NextState();
        StepSeconds(StaircaseFilter::StaySeconds + 1);
    }

    static std::vector<std::string> Considered() { return Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); }
};

TEST_F(StaircaseFilterTest, ANewFloorIsWorkedAWhileBeforeTheBotLeavesIt) {
    EXPECT_THAT(Considered(), IsSupersetOf({"stair", "trolley"}));

    Get<SubLevelManager>().SetSubLevel(ESubLevelType::SubDown0);
    Step();
    EXPECT_THAT(Considered(), AllOf(Contains("woodpile"), Not(Contains("stair_foot")), Not(Contains("trolley_below"))));
    StepSeconds(StaircaseFilter::StaySeconds + 1);
    EXPECT_THAT(Considered(), IsSupersetOf({"stair_foot", "trolley_below"}));
}

TEST_F(StaircaseFilterTest, AWayDownComesAfterTheWorkOfTheFloorAndBeforeTheWaysUp) {
    auto* stair = dynamic_cast<IInteractableTarget*>(&Object("stair").RequireComponent<StateController>());
    auto* foot = dynamic_cast<IInteractableTarget*>(&Object("stair_foot").RequireComponent<StateController>());
    auto* bush = dynamic_cast<IInteractableTarget*>(&Object("berry_bush").RequireComponent<StateController>());
    DefaultSelector selector;
    DiContainer& level = *BotActions::FindLevelContainer();
    EXPECT_EQ(selector.Select(level, {foot, stair, bush}), bush);
    EXPECT_EQ(selector.Select(level, {foot, stair}), stair);
    // A stair's foot is a home, but no home that the bot upgrades.
    EXPECT_EQ(MainBuildingSelector().Select(level, {foot}), nullptr);
}

// Down the stair, the wood and the rubble below, the shut stair further down once they are done: the bot plays it all.
TEST_F(StaircaseFilterTest, TheBotPlaysTheFloorsToTheWin) {
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    EXPECT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Victory; }, 280));
    EXPECT_EQ(Get<SubLevelManager>().GetSubLevelType(), ESubLevelType::SubDown0);
}

}  // namespace
}  // namespace Game
