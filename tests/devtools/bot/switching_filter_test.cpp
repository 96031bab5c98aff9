#include "devtools/bot/selection/switching_filter.h"

#include <gmock/gmock.h>

#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/taps/switching_building.h"
#include "level/vocabulary/balance_settings.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

class SwitchingFilterTest : public Testing::LevelTest {
protected:
    static std::vector<std::string> Considered() { return Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); }

    /// A worker's crossing, without the worker.
    void Cross(const std::string& name) {
        auto& raft = Object(name).RequireComponent<SwitchingBuilding>();
        raft.OnInteractionStarted();
        StepSeconds(raft.GetBalanceSettings()->InteractionTime);
        raft.OnInteractionFinished(1);
        Step();
    }
};

TEST_F(SwitchingFilterTest, TheRaftIsTakenOverOnlyWhenWhatWaitsBehindItHasNoOtherWay) {
    PlayLevel(8);
    // The far chest waits behind the raft, but behind the broken bridge as well.
    EXPECT_THAT(Considered(), Not(Contains("raft")));
    Object("bridge").RequireComponent<StateController>().SetState(1);
    Step();
    EXPECT_THAT(Considered(), AllOf(Contains("raft"), Not(Contains("storm_chest_2"))));

    // Over on the west bank, it bars the heap at the end of that landing's path.
    Cross("raft");
    EXPECT_THAT(Considered(), AllOf(Contains("storm_chest_2"), Contains("raft"), Not(Contains("rubble_heap_2"))));

    // Back at the east landing once the far chest is open, nothing waits behind it.
    Object("storm_chest_2").RequireComponent<StateController>().SetState(1);
    Cross("raft");
    EXPECT_THAT(Considered(), AllOf(Contains("rubble_heap_2"), Not(Contains("raft"))));
}

}  // namespace
}  // namespace Game
