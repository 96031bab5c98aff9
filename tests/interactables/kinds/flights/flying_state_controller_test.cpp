/*
 * Sends a timber bundle on timed flights and checks its way point, position and signals in mid-air
 * and after it has come down. AttachToGraphAfter and RemoveAllInPath decide how a flight ends:
 * with both set, the bundle takes its place on the graph and removes what stood there; with
 * neither, it reports its arrival by signal.
 */
#include "interactables/kinds/flights/flying_state_controller.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "level/states/game_pause_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

class FlyingStateControllerTest : public Testing::KindTest {
protected:
    FlyingStateControllerTest() { LoadLevel({{0, 0}, {6, 0}}, {{0, 1}}); }

    static WayPoint& Landing() { return *Get<IPathGraph>().GetWayPoint(1); }
    FlyingStateController& SpawnBundle(bool attach, bool clear = false) {
        return Spawn<FlyingStateController>("objects/flights/timber_bundle", {0, 0},
                                            [attach, clear](FlyingStateController& bundle) {
                                                bundle.AttachToGraphAfter = attach;
                                                bundle.RemoveAllInPath = clear;
                                            });
    }
};

TEST_F(FlyingStateControllerTest, ALandingBarsItsWayPointAtOnceAndClearsItOnlyWhenItComesDown) {
    StateController& stump = Spawn("objects/base", {6, 0});
    FlyingStateController& bundle = SpawnBundle(true, true);
    const auto layer = bundle.Layer;
    const auto& landings = Record<FlyingStateControllerMoveCompleteSignal>();

    bundle.SetTargetPoint({6, 0});
    EXPECT_TRUE(Landing().IsAttached(bundle.Object()));
    EXPECT_FALSE(bundle.IsInteractable()) << "not in flight";
    EXPECT_FALSE(bundle.IsShowingOutline());
    // Half a second is mid-flight. Start and target both lie at Y = 0, so a height above 0.5 can
    // come from the curve of the flight alone.
    StepSeconds(0.5);
    EXPECT_FALSE(stump.IsDestroyed());
    EXPECT_GT(bundle.Object().GetPosition().Y, 0.5f) << "an arc";

    StepSeconds(0.6);
    EXPECT_TRUE(stump.IsDestroyed());
    EXPECT_FLOAT_EQ(bundle.Object().GetPosition().X, 6);
    EXPECT_TRUE(bundle.IsInteractable());
    EXPECT_LT(static_cast<int>(bundle.Layer), static_cast<int>(layer));
    EXPECT_TRUE(landings.empty()) << "a landing on the graph reports nothing";
}

TEST_F(FlyingStateControllerTest, APlainFlightKeepsNoWayPointHangsInAPauseAndReportsOnce) {
    FlyingStateController& bundle = SpawnBundle(false);
    const auto& landings = Record<FlyingStateControllerMoveCompleteSignal>();

    bundle.SetTargetPoint({3, 2});
    // The bundle was spawned on way point 0, yet neither standing there nor leaving attaches it.
    EXPECT_FALSE(Get<IPathGraph>().GetWayPoint(0)->IsAttached(bundle.Object()));
    StepSeconds(0.5);
    Get<GamePauseManager>().SetGamePaused(true);
    const Vector3 midair = bundle.Object().GetPosition();
    // If these 2 s counted, the flight would be over, since a single second after the pause is
    // enough to finish it.
    StepSeconds(2);
    EXPECT_EQ(bundle.Object().GetPosition(), midair) << "the flight pauses with the game";
    EXPECT_TRUE(landings.empty());
    Get<GamePauseManager>().SetGamePaused(false);
    StepSeconds(1);

    ASSERT_EQ(landings.size(), 1);
    EXPECT_EQ(landings[0].StateController, &bundle);
    EXPECT_FLOAT_EQ(bundle.Object().GetPosition().Y, 2);
    EXPECT_FALSE(bundle.IsShowingOutline());
}

}  // namespace
}  // namespace Game
