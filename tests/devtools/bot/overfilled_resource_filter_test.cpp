#include <gmock/gmock.h>

#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "devtools/bot/selection/overfilled_resouce_filter.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "map/resources/i_resource_manager.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// The last tide on the harbour, whose soup stall ladles a bowl for the neighbour at its counter.
constexpr int LastTide = 38;

class OverfilledResourceFilterTest : public Testing::LevelTest {
protected:
    static std::vector<std::string> Considered() { return Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); }
};

// With more food in stock than every job of the quay asks for, the fishing platform waits; the stall's bowl goes to
// the neighbour and not into the stock, so a full larder does not keep him waiting for ever.
TEST_F(OverfilledResourceFilterTest, AGiveCarriedStraightToWhoWantsItIsNeverOverfilled) {
    PlayLevel(LastTide);
    // No flock comes down on the lane to the stall.
    Object("gull_perch").DestroyNow();
    Get<IResourceManager>().Push({{40, EResourceType::Food}});
    const auto& stall = Object("stall").RequireComponent<StateController>();
    ASSERT_TRUE(StepUntil([&] { return stall.IsAvailable(); }, 30)) << "no neighbour stepped up to the counter";

    EXPECT_THAT(Considered(), AllOf(Contains("stall"), Not(Contains("platform"))));
}

}  // namespace
}  // namespace Game
