#include <gmock/gmock.h>

#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/selection/overfilled_resouce_filter.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/state_controller.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/resources/i_resource_manager.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

/// The last tide on the harbour, whose soup stall ladles a bowl for the neighbour at its counter.
constexpr int LastTide = 38;
/// The great works: a workshop on the top floor that wants sixteen wood, and a prop on the deep floor that wants six,
/// beside the deep floor's timbers.
constexpr int GreatWorks = 39;

class OverfilledResourceFilterTest : public Testing::LevelTest {
protected:
    static std::vector<std::string> Considered() { return Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); }

    std::vector<IInteractableTarget*> Kept(const std::string& name) {
        auto* target = dynamic_cast<IInteractableTarget*>(&Object(name).RequireComponent<StateController>());
        return OverfilledResouceFilter().Filter(*BotActions::FindLevelContainer(), {target});
    }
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

TEST_F(OverfilledResourceFilterTest, AConsumerOnAFloorNotShownStillAsks) {
    PlayLevel(GreatWorks);
    Get<SubLevelManager>().SetSubLevel(ESubLevelType::SubDown1);
    Step();
    // The prop's six wood are in the stock, but the workshop above, put away while the deep floor is shown, wants more.
    Get<IResourceManager>().Push({{8, EResourceType::Wood}});
    EXPECT_THAT(Kept("timbers_2"), SizeIs(1));

    // Enough for every consumer of the map, the timbers wait.
    Get<IResourceManager>().Push({{40, EResourceType::Wood}});
    EXPECT_THAT(Kept("timbers_2"), IsEmpty());
}

}  // namespace
}  // namespace Game
