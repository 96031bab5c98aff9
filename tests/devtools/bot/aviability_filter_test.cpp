#include "devtools/bot/selection/aviability_filter.h"

#include <gmock/gmock.h>

#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "interactables/kinds/frost/ice_forward_state_controller.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

class AviabilityFilterTest : public Testing::LevelTest {
protected:
    static std::vector<std::string> Considered() { return Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); }
};

TEST_F(AviabilityFilterTest, TheBotTapsIceOnlyWhileItLiesFrozen) {
    // The twenty-fifth level: the sawmill lies under ice that forms again after each thaw.
    PlayLevel(24);
    auto& ice = Object("mill_ice").RequireComponent<IceForwardStateController>();
    ASSERT_TRUE(ice.IsFrozen());
    EXPECT_THAT(Considered(), Contains("mill_ice"));

    for (int tap = 0; tap < 4; ++tap) {
        ice.OnInteractionFinished(1);
    }
    Step();
    ASSERT_FALSE(ice.IsFrozen());
    EXPECT_THAT(Considered(), Not(Contains("mill_ice"))) << "the bot taps thawed ice for ever";
}

}  // namespace
}  // namespace Game
