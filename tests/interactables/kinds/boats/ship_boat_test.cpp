/*
 * Spawns a ship boat on a three-point map and checks how it takes its landing and how it seats
 * passengers. The boat is configured before it starts, and the level is stepped once before a test
 * reads it. Seats are then reached from the boat's state object, and each seat shows its passenger
 * through two figures, one for boarding and one for riding. Clips move on only while a test steps
 * time, so the reads depend on the seconds stepped so far.
 */
#include <gmock/gmock.h>

#include "engine/animation/figure_renderer.h"
#include "interactables/kinds/boats/ship_boat_state.h"
#include "interactables/kinds/boats/skeleton_animation_ship_passenger.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

/// Two landings across the water, at x = 0 and x = 6, and a third way point beyond the far one.
class ShipBoatTest : public Testing::KindTest {
protected:
    // The one way from point 0 to point 2 leads through point 1, so a boat that bars point 1 shows
    // up as a broken path from 0 to 2.
    ShipBoatTest() { LoadLevel({{0, 0, 0}, {6, 0, 0}, {8, 0, 0}}, {{0, 1}, {1, 0}, {1, 2}, {2, 1}}); }

    // The new landing is given in both cases, so the flag alone decides whether the boat moves
    // there.
    StateController& Boat(bool cross) {
        SceneObject& boat =
            Instantiate(Asset<Template>("objects/boats/ship_boat"), {.Prepare = [cross](SceneObject& object) {
                            // The state is looked up with inactive objects included, and its
                            // settings are written before the step that starts the boat.
                            object.GetComponentInChildren<ShipBoatState>(Inactive::Include)->ShipBoatSettings = {
                                .IsNewAttachPointOnEnter = cross, .NewWayPoint = Get<IPathGraph>().GetWayPoint(1)};
                        }});
        Step();
        return boat.RequireComponent<StateController>();
    }

    static SceneObject& Seat(StateController& boat, std::string_view name) {
        return *boat.Object().GetComponentInChildren<ShipBoatState>()->Object().Find("Passengers")->Find(name);
    }

    // A figure that is switched off reads as "hidden", so one string tells both whether it shows
    // and which clip it plays.
    static std::string Clip(SceneObject& seat, std::string_view step) {
        SceneObject& figure = *seat.Find(step);
        return figure.IsActiveSelf() ? figure.RequireComponent<FigureRenderer>().GetClipName() : std::string("hidden");
    }
};

TEST_F(ShipBoatTest, ACrossingBoatStandsOnItsNewLandingAndBarsItAndTellsTheLevelWithoutAController) {
    // Recording starts before the boat is spawned, because the signal is sent while the boat
    // enters its state.
    const auto& changes = Record<StateChangedGlobalSignal>();
    StateController& boat = Boat(true);
    EXPECT_EQ(boat.GetWayPoints().front(), Get<IPathGraph>().GetWayPoint(1));
    EXPECT_FALSE(Get<IPathGraph>().IsPathOk(0, 2)) << "it bars the far landing";
    EXPECT_THAT(changes, testing::Contains(testing::Field(&StateChangedGlobalSignal::Controller, nullptr)));
}

TEST_F(ShipBoatTest, ABoatThatDoesNotCrossKeepsItsWayPoint) {
    StateController& boat = Boat(false);
    EXPECT_EQ(boat.GetWayPoints().front(), Get<IPathGraph>().GetWayPoint(0));
}

TEST_F(ShipBoatTest, EachBoardingTakesTheNextFreeSeatOfItsLookWhichSitsDownThenRidesWavesAndRidesOn) {
    StateController& boat = Boat(false);
    ShipBoatState& state = *boat.Object().GetComponentInChildren<ShipBoatState>();
    SceneObject& first = Seat(boat, "boy");
    SceneObject& second = Seat(boat, "boy_2");
    EXPECT_EQ(Clip(first, "Board"), "hidden");
    EXPECT_EQ(Clip(first, "Ride"), "hidden");

    state.Passenger("boy");
    // No seat carries this name, so the call must change nothing: one boarding figure shows
    // afterwards.
    state.Passenger("nobody");
    EXPECT_EQ(Clip(first, "Board"), "sit_down");
    EXPECT_EQ(Clip(second, "Board"), "hidden");
    StepSeconds(1);
    EXPECT_EQ(Clip(first, "Board"), "hidden") << "the end of the first step hands over";
    EXPECT_EQ(Clip(first, "Ride"), "ride");
    // This reads the clip 3.4 seconds after boarding, and the next read comes at 15.4 seconds.
    StepSeconds(2.4);
    EXPECT_EQ(Clip(first, "Ride"), "wave_ride");
    StepSeconds(12);
    EXPECT_EQ(Clip(first, "Ride"), "ride") << "the last clip goes on looping";

    // The same name again, but its first seat is taken, so the passenger goes to "boy_2".
    state.Passenger("boy");
    EXPECT_EQ(Clip(second, "Board"), "sit_down");
    EXPECT_FALSE(first.RequireComponent<SkeletonAnimationShipPassenger>().IsAvaibility());
}

}  // namespace
}  // namespace Game
