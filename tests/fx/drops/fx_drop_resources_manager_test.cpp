/*
 * Checks the flights of resource icons between the map and the counters, mainly through how many
 * icons are out of the pool. Drops and spends take icons out, and each landing puts one back, so
 * stepping the game and reading the pool gives numbers, spacing and flight time. A flight also
 * depends on the game's state: a pause holds it during play but not after the victory.
 */
#include "fx/drops/fx_drop_resources_manager.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

/// Flights on a level that shows food and bones, without a HUD, so that every counter stands at the origin.
class FXDropResourcesManagerTest : public Fakes::GoalLevelTest {
protected:
    void SetUp() override {
        // Set before the level starts. Wood is left out on purpose for the case of a kind that is
        // not shown.
        Settings.VisibleResourceTypes = {EResourceType::Food, EResourceType::Bone};
        StartLevel({"type=event\nevent=never\ncount=1"});
    }

    static FXDropResourcesManager& Drops() { return Get<FXDropResourcesManager>(); }
    static int Out() { return Get<FXDroppableResource::Pool>().GetOutCount(); }

    /// How many icons a call sends in all, counted as they leave.
    int CountSent() {
        int most = 0;
        int sent = 0;
        // The first three frames run even with nothing out, as the icons may not have left yet.
        // After that the loop ends once the pool is empty, or at 120 frames.
        for (int frame = 0; frame < 120 && (frame < 3 || Out() > 0); ++frame) {
            sent += std::max(0, Out() - most);
            most = Out();
            Step();
            if (Out() < most) {
                most = Out();
            }
        }
        return sent;
    }
};

TEST_F(FXDropResourcesManagerTest, FoodAndWoodFlyAHandfulWhateverTheCountAndOtherKindsOne) {
    struct Case {
        ResourceStack Stack;
        bool Spend;
        int Icons;
    };
    const std::vector<Case> cases = {
        {{30, EResourceType::Food}, false, 7},
        {{1, EResourceType::Food}, false, 7},
        {{30, EResourceType::Bone}, false, 1},
        // A kind the level does not show drops nothing, but is still spent from the panel.
        {{3, EResourceType::Wood}, false, 0},
        {{3, EResourceType::Wood}, true, 6},
        {{3, EResourceType::Bone}, true, 1},
    };
    for (const Case& test : cases) {
        if (test.Spend) {
            Drops().SpendResources({2, 2, 0}, {test.Stack}, 0.5f);
        } else {
            Drops().DropResources({2, 2, 0}, {test.Stack}, false, false);
        }
        EXPECT_EQ(CountSent(), test.Icons) << test.Stack.ToString() << (test.Spend ? " spent" : " dropped");
        // The next case relies on this: CountSent starts from zero and would take leftover icons
        // for new ones.
        EXPECT_EQ(Out(), 0);
    }
}

TEST_F(FXDropResourcesManagerTest, IconsLeaveOneAFrameApartAndEachLandsAfterHalfASecond) {
    Drops().DropResources({2, 2, 0}, {{5, EResourceType::Food}, {5, EResourceType::Bone}}, true, true);
    // Seven Food icons and one Bone make eight. At 0.05 s apart the last leaves near 0.35 s, while
    // the first lands only after 0.5 s, so at 0.45 s all eight are out. By 1.05 s the last has
    // landed too.
    StepSeconds(0.2);
    EXPECT_THAT(Out(), AllOf(Ge(3), Le(6))) << "0.05 s apart";
    StepSeconds(0.25);
    EXPECT_EQ(Out(), 8) << "all eight out, none landed yet";
    StepSeconds(0.6);
    EXPECT_EQ(Out(), 0);
    EXPECT_EQ(Drops().GetFlyingCount(), 0);
}

TEST_F(FXDropResourcesManagerTest, APauseInPlayFreezesTheFlightsButNotAtTheWin) {
    Drops().DropResources({2, 2, 0}, {{1, EResourceType::Bone}}, false, false);
    Step();
    Bus().Fire(GamePauseChangedSignal{true});
    // Twice the flight time, so an icon that was not frozen would be gone by now.
    StepSeconds(1);
    EXPECT_EQ(Out(), 1) << "frozen under the pause";
    Bus().Fire(GamePauseChangedSignal{false});
    StepSeconds(0.6);
    EXPECT_EQ(Out(), 0);

    // The state changes before the drop, and the same pause signal then no longer holds the icon.
    Get<GameManager>().ChangeState(GameState::Victory);
    Drops().DropResources({2, 2, 0}, {{1, EResourceType::Bone}}, false, false);
    Step();
    Bus().Fire(GamePauseChangedSignal{true});
    StepSeconds(0.6);
    EXPECT_EQ(Out(), 0) << "the win's flights go on";
}

TEST_F(FXDropResourcesManagerTest, TheCratesCallbackComesOnceItHasLanded) {
    int landed = 0;
    Drops().DropResourcesBox([&] { ++landed; });
    StepSeconds(1.1);
    EXPECT_EQ(landed, 0);
    StepSeconds(0.2);
    EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace Game
