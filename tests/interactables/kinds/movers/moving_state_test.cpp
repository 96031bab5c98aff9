/*
 * Plays goats along a straight road of way points and reads back the x position, the current state
 * index and whether the path graph lets a route through. Food is pushed and the stops are set
 * before any work. Work then sends a goat off and StepSeconds lets the time pass, so each check
 * holds only for the moment reached by the steps before it.
 */
#include "interactables/kinds/movers/moving_state.h"

#include <gmock/gmock.h>

#include "engine/animation/figure_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/movers/moving_state_controller.h"
#include "map/paths/i_path_graph.h"
#include "map/resources/i_resource_manager.h"
#include "tests/interactables/kinds/worker_road.h"

namespace Game {
namespace {

/// A brass goat at x = 2 of a road to x = 8, whose stops are x = 5 and x = 8.
class MovingStateTest : public Testing::WorkerRoadTest {
protected:
    MovingStateTest() {
        LoadRoad(9);
        Goat = &Spawn<MovingStateController>("objects/movers/brass_goat", {2, 0, 0}, [](MovingStateController& goat) {
            goat._wayPoints = {Point(5), Point(8)};
        });
        Get<IResourceManager>().Push({{5, EResourceType::Food}});
    }

    // The ends must lie on either side of the place in question: with the goat at x = 2, the route
    // from 0 to 3 has to cross it, so the answer tells whether the goat bars it.
    static bool IsOpen(int from, int to) { return Get<IPathGraph>().IsPathOk(from, to); }
    float X() const { return Goat->Object().GetPosition().X; }

    MovingStateController* Goat = nullptr;
};

TEST_F(MovingStateTest, AFedGoatTrotsToEachStopInTurnAndBarsItAndWaitsWhileItsWayIsBarred) {
    EXPECT_FALSE(IsOpen(0, 3)) << "it bars its place";
    ASSERT_TRUE(Work(*Goat));
    EXPECT_EQ(Goat->GetCurrentStateIndex(), 1);
    EXPECT_TRUE(IsOpen(0, 3)) << "walking, it bars nothing";
    // At 1.6 units a second it gets from x = 2 to about 3.6. The 3 units to the stop take 1.875 s,
    // so 2.5 s in all are enough.
    StepSeconds(1);
    EXPECT_GT(X(), 2.5f);
    EXPECT_LT(X(), 4);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(X(), 5) << "3 units at 1.6 a second";
    EXPECT_EQ(Goat->GetCurrentStateIndex(), 0);
    EXPECT_FALSE(IsOpen(0, 6)) << "it bars its stop";

    // Point 7 lies between the stops at 5 and 8. Work still succeeds and the goat stays in its
    // walking state, although 5 s would cover 8 units of open road.
    Block(7, true);
    ASSERT_TRUE(Work(*Goat));
    StepSeconds(5);
    EXPECT_LT(X(), 7) << "a barred way holds it";
    EXPECT_EQ(Goat->GetCurrentStateIndex(), 1);
    Block(7, false);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_EQ(Goat->GetCurrentStateIndex(), 2) << "after its last stop it grazes off the road";
    EXPECT_TRUE(IsOpen(0, 8));
}

// Nobody works here. Ending in state 2 and not in state 0 shows that the stop at x = 5 did not end
// the trip.
TEST_F(MovingStateTest, ARocketSendsTheGoatStraightToItsLastStop) {
    Goat->OnFireworkRocketHit();
    StepSeconds(6);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_EQ(Goat->GetCurrentStateIndex(), 2);
}

/// A road of nine way points, and food for the goats.
class GoatRoadTest : public Testing::WorkerRoadTest {
protected:
    GoatRoadTest() {
        LoadRoad(9);
        Get<IResourceManager>().Push({{5, EResourceType::Food}});
    }
};

TEST_F(GoatRoadTest, AGoatTrottingLeftFacesLeftAllTheWayAlsoAsItPassesEachWayPoint) {
    auto& goat = Spawn<MovingStateController>("objects/movers/brass_goat", {7, 0, 0},
                                              [](MovingStateController& each) { each._wayPoints = {Point(3)}; });
    const auto* body = goat.GetStates()[1]->GetSceneObject()->Find("Body")->GetComponent<FigureRenderer>();
    ASSERT_TRUE(Work(goat));
    int frames = 0;
    for (float x = goat.Object().GetPosition().X; x > 3; x = goat.Object().GetPosition().X) {
        ASSERT_LT(++frames, 1000) << "it never arrives";
        Step();
        // Only frames short of the stop count, as the figure read here belongs to state 1, the
        // walk, which ends on arrival.
        if (goat.Object().GetPosition().X > 3) {
            ASSERT_TRUE(body->FlipX) << "turned away at x = " << goat.Object().GetPosition().X;
        }
    }
}

TEST_F(GoatRoadTest, ItTrotsOnFromItsRestWhileStopsRemainAndLeavesPastItsFarewell) {
    auto& goat = Spawn<CustomMovingStateController>(
        "objects/test/looping_goat", {1, 0, 0},
        [](CustomMovingStateController& each) { each._wayPoints = {Point(4), Point(7)}; });
    // The later checks rest on these indices: a walk ends in 2 while a stop remains, and after the
    // last stop in 4, one past the exit state 3.
    EXPECT_EQ(goat.FirstLoopStateIndex, 2);
    EXPECT_EQ(goat.MovingStateIndex, 1);
    EXPECT_EQ(goat.ExitStateIndex, 3);

    ASSERT_TRUE(Work(goat));
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(goat.Object().GetPosition().X, 4);
    EXPECT_EQ(goat.GetCurrentStateIndex(), 2) << "a stop remains: it rests after its walk";
    EXPECT_FALSE(Get<IPathGraph>().IsPathOk(0, 5)) << "resting, it bars its stop";

    ASSERT_TRUE(Work(goat));
    EXPECT_EQ(goat.GetCurrentStateIndex(), 1) << "fed at its rest, it trots on";
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(goat.Object().GetPosition().X, 7);
    EXPECT_EQ(goat.GetCurrentStateIndex(), 4) << "after its last stop it goes on past its farewell";
}

}  // namespace
}  // namespace Game
