/*
 * Runs a yard of objects whose states act on other objects, and checks how far each chain reaches.
 * One template holds all the chains, and the tests address its objects by name. A test finishes an
 * interaction or sets a state on one object and then reads the state index of the others, or
 * whether their current state can be worked. The fixture steps once first, so effects of entering
 * the first states are already there when a test begins.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

class ChainStatesTest : public Testing::KindTest {
protected:
    ChainStatesTest() : _yard(Instantiate(Asset<Template>("objects/test/chain_yard"))) { Step(); }

    StateController& Controller(std::string_view name) const {
        return _yard.Find(name)->RequireComponent<StateController>();
    }
    int Current(std::string_view name) const { return Controller(name).GetCurrentStateIndex(); }
    // Asks the state the object is in now, so the answer can change when the object moves on. The
    // cast is to a reference and throws if that state is not a BaseState.
    bool IsCurrentWorkable(std::string_view name) const {
        return dynamic_cast<const BaseState&>(*Controller(name).GetCurrentState()).Interactable;
    }

    SceneObject& _yard;
};

TEST_F(ChainStatesTest, ASwitchSendsItsTargetsToItsStateAndTheWaiterOpensOnTheNextChangeAndMovesThemOnWhenLeft) {
    EXPECT_FALSE(IsCurrentWorkable("waiter"));

    Controller("switcher").OnInteractionFinished(1);
    EXPECT_EQ(Current("target_a"), 2);
    EXPECT_EQ(Current("target_b"), 2) << "sent, not also moved on";
    EXPECT_EQ(Current("switcher"), 1);
    EXPECT_TRUE(IsCurrentWorkable("waiter")) << "the switch's own change is the next change";

    // Leaving the waiter's first state moves both targets on by one, from 2 to 3.
    Controller("waiter").OnInteractionFinished(1);
    EXPECT_EQ(Current("waiter"), 1);
    EXPECT_EQ(Current("target_a"), 3);
    EXPECT_EQ(Current("target_b"), 3);
}

TEST_F(ChainStatesTest, TheWaiterStaysShutWhileATargetIsShortOfItsState) {
    Controller("target_a").SetState(2);
    // Target A is far enough and another object changes after it, yet the waiter stays shut
    // because target B has not moved.
    Controller("target_c").NextState();
    EXPECT_FALSE(IsCurrentWorkable("waiter")) << "target B has not reached state 1";
}

TEST_F(ChainStatesTest, EachTapOfTheWinchMovesItsTargetOnAndTheLastWindsItUp) {
    auto& winch = Controller("winch");
    winch.OnInteractionFinished(1);
    // Two taps bring the target to 2 while the winch stays in state 0. The third brings the target
    // to 3 and takes the winch to state 1.
    winch.OnInteractionFinished(1);
    EXPECT_EQ(Current("target_c"), 2);
    EXPECT_EQ(Current("winch"), 0);

    winch.OnInteractionFinished(1);
    EXPECT_EQ(Current("target_c"), 3);
    EXPECT_EQ(Current("winch"), 1);
}

TEST_F(ChainStatesTest, TogglesBlockAnIdleObjectAfterAFrameAndFreeOneAtOnce) {
    EXPECT_TRUE(IsCurrentWorkable("shut")) << "freed on entry";
    EXPECT_EQ(Current("freer"), 1);
    EXPECT_EQ(Current("loose"), 1) << "with nothing to block it passes on";

    // The freed object could be worked after the fixture's single step, while the block is checked
    // after these two further steps.
    Step(2);
    EXPECT_FALSE(IsCurrentWorkable("well"));
    EXPECT_EQ(Current("blocker"), 1);
}

}  // namespace
}  // namespace Game
