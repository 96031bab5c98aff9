/*
 * Checks objects that move in a straight line over time, with no road and no worker. One template
 * holds the cart, the planks and the rocks, and each test picks its own part by name. The cart and
 * the planks are set off by a finished interaction, while the rocks are moving without one.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "interactables/kinds/movers/moving_objects_state.h"
#include "level/states/game_pause_manager.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

class StraightMoversTest : public Testing::KindTest {
protected:
    StraightMoversTest() : _yard(Instantiate(Asset<Template>("objects/test/straight_movers"))) { Step(); }

    SceneObject& Part(std::string_view name) const { return *_yard.Find(name); }
    StateController& Controller(std::string_view name) const { return Part(name).RequireComponent<StateController>(); }

    // Inactive objects are searched too, so the mover is found whichever state is current.
    MovingObjectsState& Mover(std::string_view name) const {
        return *Controller(name).Object().GetComponentInChildren<MovingObjectsState>(Inactive::Include);
    }

    SceneObject& _yard;
};

TEST_F(StraightMoversTest, ACartRollsTenUnitsAtFiveASecondInTwoSecondsLandingExactlyAndMovesOn) {
    auto& cart = Controller("cart");
    cart.OnInteractionFinished(1);
    ASSERT_EQ(cart.GetCurrentStateIndex(), 1);

    // Halfway the position may be off by a frame or so, hence the tolerance; at the end, 10 units
    // / 5 = 2 s, it must be exact.
    StepSeconds(1);
    EXPECT_NEAR(cart.Object().GetPosition().X, 5, 0.2f);
    EXPECT_EQ(cart.GetCurrentStateIndex(), 1);

    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(cart.Object().GetPosition().X, 10);
    EXPECT_EQ(cart.GetCurrentStateIndex(), 2);
}

TEST_F(StraightMoversTest, AMirroredStateSlidesToTheMirroredSideAndAPauseHoldsIt) {
    auto& planks = Controller("planks");
    planks.OnInteractionFinished(1);
    SceneObject& sliding = Mover("planks").Object();

    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(sliding.GetPosition().X, 0) << "paused";

    Get<GamePauseManager>().SetGamePaused(false);
    StepSeconds(2);
    EXPECT_NEAR(sliding.GetPosition().X, -2, 1e-4f);
}

// After 1 s the left one is 2 units short of x = 4 and the right one 1 unit, yet both must stand
// there after 2.1 s.
TEST_F(StraightMoversTest, SeveralObjectsGoToOnePointAndTheMoveEndsWithTheFirst) {
    StepSeconds(1);
    EXPECT_NEAR(Part("left").GetPosition().X, 2, 0.1f);
    EXPECT_NEAR(Part("right").GetPosition().X, 3, 0.1f);
    EXPECT_TRUE(Mover("rocks").IsMoving());

    StepSeconds(1.1);
    EXPECT_NEAR(Part("left").GetPosition().X, 4, 1e-4f);
    EXPECT_NEAR(Part("right").GetPosition().X, 4, 1e-4f);
    EXPECT_FALSE(Mover("rocks").IsMoving());
}

}  // namespace
}  // namespace Game
