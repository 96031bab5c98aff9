/*
 * Plays authored levels and checks which objects the bot regards as worth a tap at a given moment.
 * Each test brings an object through its states and asks for the considered names before and after
 * a change. An object offered in the wrong state would make the bot repeat a useless tap and never
 * finish the level.
 */
#include "devtools/bot/selection/aviability_filter.h"

#include <gmock/gmock.h>

#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/selection/standard_bot_object_action_performer.h"
#include "interactables/kinds/droppable/droppable_state_controller.h"
#include "interactables/kinds/frost/ice_forward_state_controller.h"
#include "interactables/kinds/select/select_state_controller.h"
#include "interactables/kinds/strikes/many_interact_state.h"
#include "map/tasks/i_task_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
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

    // The thaw is driven straight through the controller, with no worker sent. A single step
    // follows, as the ice must be looked at before it forms again.
    for (int tap = 0; tap < 4; ++tap) {
        ice.OnInteractionFinished(1);
    }
    Step();
    ASSERT_FALSE(ice.IsFrozen());
    EXPECT_THAT(Considered(), Not(Contains("mill_ice"))) << "the bot taps thawed ice for ever";
}

TEST_F(AviabilityFilterTest, TheBotTapsASluiceOnOnlyOnceItsWorkerStrikes) {
    // The thirty-second level: the sluice across the road is hammered open by the player's taps.
    PlayLevel(31);
    // Comics are skipped so that they do not hold up the play that the test waits for.
    Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
    auto& sluice = Object("sluice").RequireComponent<StateController>();
    // Expects the strikes as the sluice's first state; if the level is authored differently, the
    // cast to a reference throws std::bad_cast and the test fails here.
    auto& strikes = dynamic_cast<ManyInteractState&>(*sluice.GetStates().at(0));
    EXPECT_THAT(Considered(), Contains("sluice")) << "nobody sent yet";
    // Sends the worker as a tap would. After one step he is still on his way, which is the middle
    // phase between "nobody sent" and "striking".
    ASSERT_TRUE(Get<ITaskManager>().TryPushTask(sluice, false, false));
    Step();
    ASSERT_FALSE(strikes.IsStarted());
    EXPECT_THAT(Considered(), Not(Contains("sluice"))) << "a tap on the way would call the worker back";

    // Steps until the worker has arrived and begun, for at most 20 seconds.
    ASSERT_TRUE(StepUntil([&] { return strikes.IsStarted(); }, 20));
    EXPECT_THAT(Considered(), Contains("sluice")) << "the strikes wait for the taps for ever";
}

// The thirtieth level: a thirsty flower ripens only under a worker dropped on its watering spot, which a tap leaves
// alone; the bot tapped the spot for ever.
TEST_F(AviabilityFilterTest, TheBotDropsAWorkerOnAWateringSpotWhileItsFlowerIsThirsty) {
    PlayLevel(29);
    Get<ISaveManager>().GetActiveStorage().SetSkipComics(true);
    auto& flower = Object("thirsty_flower").RequireComponent<SelectStateController>();
    auto& spot = Object("watering_spot").RequireComponent<DroppableStateController>();
    // The spot accepts a worker only while the flower is thirsty, so this confirms the starting
    // state.
    ASSERT_TRUE(spot.IsDroppableState());
    EXPECT_THAT(Considered(), Contains("watering_spot"));

    // Uses the bot's own performer, so the test also covers that the bot drops a worker here
    // instead of tapping.
    Get<StandardBotObjectActionPerformer>().PerformAction(*BotActions::FindLevelContainer(), spot);
    ASSERT_NE(Get<ITaskManager>().GetTaskForTarget(spot), nullptr) << "no worker was dropped on the spot";
    EXPECT_THAT(Considered(), Not(Contains("watering_spot"))) << "a worker is on his way to it";

    // Leaves time for the walk and the watering, after which the flower has moved on to its state
    // 1.
    StepSeconds(20);
    EXPECT_EQ(flower.GetCurrentStateIndex(), 1) << "watered, the bud ripens";
    EXPECT_FALSE(spot.IsDroppableState());
    EXPECT_THAT(Considered(), Not(Contains("watering_spot"))) << "a ripe flower needs no water";
}

}  // namespace
}  // namespace Game
