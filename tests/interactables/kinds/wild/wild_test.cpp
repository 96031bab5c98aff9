/*
 * Tests the objects that move or change by themselves on a small row of way points: meteor, tiger,
 * molehills, starfall, paddock cow, keeper's hut and totem. The fixture loads the row before
 * anything is spawned, and the tests place objects by index with At() and ask the same index
 * through Point() whether it is barred. Most checks advance the clock to just before or just after
 * a known delay and then read the state's name, the position or the attachment. Tests that depend
 * on the start of a level change the game's phase themselves.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/kinds/taps/meteor_state_controller.h"
#include "interactables/kinds/taps/pickups/resource_tap_state.h"
#include "interactables/kinds/wild/mole_state.h"
#include "interactables/kinds/wild/molehills.h"
#include "interactables/kinds/wild/starfall_state_controller.h"
#include "interactables/kinds/wild/tiger_state_controller.h"
#include "interactables/kinds/wild/totem_state.h"
#include "level/states/game_pause_manager.h"
#include "level/totems/totem_manager.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

/// Way points in a row, two units apart, each joined to its neighbours both ways.
class WildTest : public Testing::KindTest {
protected:
    WildTest() { LoadRow(5); }

    void LoadRow(int count, const std::vector<std::string>& more = {}) {
        std::vector<Vector3> points;
        std::vector<std::pair<int, int>> links;
        for (int index = 0; index < count; ++index) {
            points.push_back(At(index));
            if (index > 0) {
                // The first point has no neighbour before it. From then on each point adds a pair,
                // so a row of 5 has 8 links.
                links.insert(links.end(), {{index - 1, index}, {index, index - 1}});
            }
        }
        LoadLevel(points, links, more);
    }
    static Vector3 At(int index) { return {2.0f * static_cast<float>(index), 0, 0}; }
    // The result is dereferenced unchecked, so the index must lie in the loaded row: 0 to 4 here,
    // 0 to 2 in TotemTest.
    static WayPoint& Point(int index) { return *Get<IPathGraph>().GetWayPoint(index); }
    // Counts what is in the scene at this moment, so the tests compare it with an earlier count
    // and not with a fixed number.
    static size_t Lying() { return Scenes::FindComponents<ResourceTapState>().size(); }
    static std::string StateName(const StateController& object) {
        return object.GetCurrentState()->GetSceneObject()->GetName();
    }
};

// The meteor

TEST_F(WildTest, AMeteorWaitsForAFreeLandingThenFallsAndOnlyItsLastTapClearsIt) {
    StateController& stump = Spawn("objects/obstacle", At(2));
    auto& meteor = Spawn<MeteorStateController>("objects/taps/meteor", At(2));
    StepSeconds(1);
    EXPECT_FALSE(meteor.IsFalling()) << "it fell onto an occupied way point";

    stump.SafeDestroy(0);
    Step(2);
    EXPECT_TRUE(meteor.IsFalling());
    // The meteor comes in from the side: it starts 2.5 to 6.5 units to the right of its landing,
    // and must still end exactly on it.
    const float skyX = meteor.Object().GetPosition().X - At(2).X;
    EXPECT_GE(skyX, 2.5f);
    EXPECT_LE(skyX, 6.5f);
    EXPECT_TRUE(Point(2).IsAttached(meteor.Object())) << "it bars its landing only once it lands";
    // Long enough for the whole fall, after which the meteor is in its tappable state.
    StepSeconds(1.6);
    EXPECT_EQ(StateName(meteor), "Glowing");
    EXPECT_FLOAT_EQ(meteor.Object().GetPosition().X, At(2).X);
    EXPECT_FLOAT_EQ(meteor.Object().GetPosition().Y, At(2).Y);

    // Six taps break it; none before the last clears it, whatever the bar shows.
    for (int tap = 0; tap < 5; ++tap) {
        meteor.OnInteractionFinished(1);
    }
    Step();
    EXPECT_EQ(StateName(meteor), "Glowing") << "a tap before the last cleared the meteor";
    meteor.OnInteractionFinished(1);
    Step();
    EXPECT_EQ(StateName(meteor), "Rubble");
    EXPECT_FALSE(Point(2).IsAttached(meteor.Object()));
}

TEST_F(WildTest, ATriggeredMeteorFallsAtOnceWhenItsTriggerStopsBarring) {
    StateController& gate = Spawn("objects/wild/paddock_gate", At(4));
    // The gate stands on another way point, so the landing is free from the start and only the
    // trigger can be holding the meteor back.
    auto& meteor = Spawn<MeteorStateController>("objects/taps/meteor", At(1), [&gate](MeteorStateController& rock) {
        rock.IsTrigger = true;
        rock.DelayFalling = 5;
        rock.Trigger = &gate;
    });
    StepSeconds(1);
    EXPECT_FALSE(meteor.IsFalling());
    gate.NextState();
    // The 1.7 s cover the fall but are far less than the delay of 5 s, so a meteor that waited for
    // the delay would still be in the sky.
    StepSeconds(1.7);
    EXPECT_EQ(StateName(meteor), "Glowing") << "it waited for its delay despite the trigger";
}

// The tiger

TEST_F(WildTest, ATigerCanBeLedOffOnlyWhileAKeeperStandsReady) {
    auto& tiger = Spawn<TigerStateController>("objects/wild/tiger", At(1));
    StateController& keeper = Spawn("objects/wild/keeper_hut", At(3));
    // The names must be set before the phase changes, when the tiger collects its handlers. The
    // third hut gets a fitting name only afterwards, which shows that the search is not repeated.
    keeper.Object().SetName("keeper Handler");
    StateController& other = Spawn("objects/wild/keeper_hut", At(4));
    other.Object().SetName("second Handler");
    StateController& late = Spawn("objects/wild/keeper_hut", At(0));
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    Get<GameManager>().ChangeState(GameState::Gameplay);
    late.Object().SetName("late Handler");
    EXPECT_EQ(tiger.GetHandlers().size(), 2) << "handlers are collected once, by name, as the level starts";
    EXPECT_FALSE(tiger.IsInteractable());
    EXPECT_FALSE(tiger.IsShowingOutline());

    keeper.NextState();
    EXPECT_TRUE(tiger.IsInteractable());
    EXPECT_TRUE(tiger.IsShowingOutline());
    // The tiger has to ask for the keeper's present state; a readiness remembered from the earlier
    // step would leave it open.
    keeper.SetState(0);
    EXPECT_FALSE(tiger.IsInteractable()) << "a keeper that left its state 1 still counts";

    // One ready handler is enough: the first keeper is back in state 0 when the tiger is led off.
    other.NextState();
    tiger.OnInteractionFinished(1);
    EXPECT_EQ(StateName(tiger), "Gone");
}

// The molehills

class MolehillsTest : public WildTest {
protected:
    Molehills& SpawnHills() {
        return Spawn<Molehills>("objects/wild/molehills", At(1), [](Molehills& hills) {
            auto& graph = Get<IPathGraph>();
            // Both holes start out attached, point 1 for mole 0 and point 4 for mole 1. The hills
            // themselves must then release the one whose mole is not up.
            graph.ToggleSceneObjectAttachment(Point(1), hills.Object(), true);
            graph.ToggleSceneObjectAttachment(Point(4), hills.Object(), true);
        });
    }
    static MoleState& Mole(const Molehills& hills, int index) {
        // A wrong index or a state of another type throws here, so a broken template fails at once
        // and not in a later check.
        return dynamic_cast<MoleState&>(*hills.GetStates().at(index));
    }
};

TEST_F(MolehillsTest, ATappedMoleLeavesBothHolesOpenAndComesUpAtTheOtherAfterItsDelay) {
    Molehills& hills = SpawnHills();
    ASSERT_EQ(hills.GetStatesCount(), 2) << "the hills are scenery, not moles";
    // The far hill stays visible although its mole is not up and its way point is free.
    EXPECT_TRUE(hills.Object().FindDescendant("FarHill")->IsActiveSelf());
    EXPECT_TRUE(Point(1).IsAttached(hills.Object()));
    EXPECT_FALSE(Point(4).IsAttached(hills.Object()));
    EXPECT_FALSE(hills.IsAvailableBonus());
    EXPECT_TRUE(hills.IsIgnoreHammerBonus());

    // A tap during the grow-in still sends it away.
    StepSeconds(0.5);
    // Growing takes about 2 s, so after 0.5 s the mole is still small and the tap falls well
    // inside the grow-in.
    EXPECT_LT(Mole(hills, 0).Object().GetLocalScale().X, 0.5f);
    hills.OnInteractionFinished(1);
    EXPECT_TRUE(hills.IsUnderground());
    EXPECT_FALSE(Point(1).IsAttached(hills.Object()));
    EXPECT_FALSE(Point(4).IsAttached(hills.Object()));
    EXPECT_FALSE(hills.IsInteractable());

    // The delay is 3 s: after 2.9 s the mole must still be below, and after 3.1 s it must be up at
    // the other hole.
    StepSeconds(2.9);
    EXPECT_TRUE(hills.IsUnderground());
    StepSeconds(0.2);
    EXPECT_EQ(hills.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(Point(4).IsAttached(hills.Object()));
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(Mole(hills, 1).Object().GetLocalScale().X, 1) << "it did not grow to full size in its time";
}

TEST_F(MolehillsTest, AWorkedMoleShrinksAwayAndMovesOnceThoughItsTaskFinishesToo) {
    Molehills& hills = SpawnHills();
    // Lets the grow-in end first, so that a smaller scale later on can only come from the work.
    StepSeconds(2.2);
    hills.OnInteractionStarted();
    StepSeconds(1);
    EXPECT_LT(Mole(hills, 0).Object().GetLocalScale().X, 0.7f) << "the mole does not shrink while it is worked";
    // Together 2.1 s of work, with no finish reported from outside yet.
    StepSeconds(1.1);
    EXPECT_TRUE(hills.IsUnderground()) << "the controller's own clock did not finish the work";

    // The worker's task ends the same work a moment later.
    hills.OnInteractionFinished(1);
    // Enough for the 3 s below ground. Had the late finish started another move, the hills would
    // be underground again or at another index.
    StepSeconds(3.1);
    EXPECT_EQ(hills.GetCurrentStateIndex(), 1) << "one appearance moved the mole twice";
    EXPECT_FALSE(hills.IsUnderground());
    // The work on the first mole must not carry over to the one that has just come up.
    EXPECT_FALSE(Mole(hills, 1).IsInteractaion());
}

// The starfall

TEST_F(WildTest, AStarfallFliesAfterItsPauseAndACatchDropsOnceAndRestsAgain) {
    auto& star = Spawn<StarfallStateController>("objects/wild/starfall", At(2), [](StarfallStateController& sky) {
        // Equal biases cancel out, so the path starts at the spawn point and can be compared with
        // it.
        sky.PathBiasFrom = 0.5f;
        sky.PathBiasTo = 0.5f;
    });
    // The pause is not a fixed number, so the test accepts the range and later waits past its
    // upper end.
    EXPECT_GE(star.GetTimeout(), 11);
    EXPECT_LE(star.GetTimeout(), 13);
    const size_t resting = Lying();
    star.OnInteractionFinished(1);
    StepSeconds(0.5);
    EXPECT_EQ(Lying(), resting) << "a star at rest was caught";
    EXPECT_FALSE(star.IsInteracted());

    // With the 0.5 s before, 13.6 s have passed, more than the longest pause of 13 s. After the
    // shortest, 11 s, the star has flown for 2.6 s and must still be on its way.
    StepSeconds(13.1);
    ASSERT_TRUE(star.IsMoving());
    EXPECT_FLOAT_EQ(star.GetFlightPath().front().X, At(2).X) << "equal biases shifted the path";
    EXPECT_FLOAT_EQ(star.GetFlightPath().front().Y, At(2).Y);
    StepSeconds(1);
    // Taken in mid-flight, so the pause that follows is compared with a star that was really
    // moving.
    const Vector3 flying = star.Object().GetPosition();
    EXPECT_NE(flying, At(2));

    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(1);
    EXPECT_EQ(star.Object().GetPosition(), flying) << "the star flies on in a pause";
    Get<GamePauseManager>().SetGamePaused(false);

    const size_t before = Lying();
    star.OnInteractionFinished(1);
    // The second catch comes in the same frame, before the star can have gone back to rest, and
    // must not drop anything.
    star.OnInteractionFinished(1);
    StepSeconds(0.5);
    EXPECT_EQ(Lying(), before + 1) << "a catch drops exactly one collectable";
    EXPECT_FALSE(star.IsMoving());
    EXPECT_EQ(star.GetCurrentStateIndex(), 0) << "it did not come back to rest";
    // Position and scale have to be restored as well as the state, or the next flight would begin
    // from where the star was caught.
    EXPECT_FLOAT_EQ(star.Object().GetPosition().X, At(2).X);
    EXPECT_FLOAT_EQ(star.Object().GetLocalScale().X, 1);
}

// The paddock cow and the totem

TEST_F(WildTest, ACowComingHomeMovesOnEveryObjectAtItsWayPointButItself) {
    StateController& cow = Spawn("objects/wild/paddock_cow", At(2));
    StateController& gate = Spawn("objects/wild/paddock_gate", At(2));
    // The control: the same kind of gate one way point further on, which has to stay shut.
    StateController& farGate = Spawn("objects/wild/paddock_gate", At(3));
    Point(2).AddSceneObjectLink(cow.Object());
    cow.OnInteractionFinished(1);
    // Home is where the cow's own finish takes it. As it stands at that way point too, it has to
    // be left out when the others are moved on.
    EXPECT_EQ(StateName(cow), "Home");
    EXPECT_EQ(StateName(gate), "Open");
    EXPECT_EQ(StateName(farGate), "Shut");
}

TEST_F(WildTest, AClosedKeepersHutAndAWanderingCowStandOnTheirWayPointsForTheWorkerToFindThemThere) {
    StateController& keeper = Spawn("objects/wild/keeper_hut", At(1));
    StateController& cow = Spawn("objects/wild/paddock_cow", At(3));
    Point(3).AddSceneObjectLink(cow.Object());
    EXPECT_EQ(Get<IPathGraph>().GetWayPointIndex(keeper.Object()), 1) << "no worker can find the way to the hut";
    EXPECT_EQ(Get<IPathGraph>().GetWayPointIndex(cow.Object()), 3) << "no worker can find the way to the cow";

    keeper.OnInteractionFinished(1);
    cow.OnInteractionFinished(1);
    EXPECT_EQ(StateName(keeper), "Ready");
    EXPECT_EQ(StateName(cow), "Home");
    // Finishing has to release the way point as well as change the look, or the path through it
    // would stay closed.
    EXPECT_FALSE(Point(1).IsAttached(keeper.Object())) << "the opened hut still bars its way point";
    EXPECT_FALSE(Point(3).IsAttached(cow.Object())) << "the cow at home still bars its way point";
}

class TotemTest : public WildTest {
protected:
    // The base constructor has already loaded its row of 5. This loads a shorter one in its place,
    // with the installer that the totem manager needs, so only points 0 to 2 exist here.
    TotemTest() { LoadRow(3, {"TotemManagerInstaller"}); }
};

TEST_F(TotemTest, ARaisedTotemAddsItsBoostToTheTeamsTotal) {
    StateController& totem = Spawn("objects/wild/totem", At(1));
    StateController& work = Spawn<StateController>("objects/wild/totem", At(2), [](StateController& other) {
        // Set in the spawn callback, before the totem is raised, so that its boost is booked under
        // the other type.
        other.Object().GetComponentInChildren<TotemState>(Inactive::Include)->TotemType = ETotemType::Interact;
    });
    totem.OnInteractionFinished(1);
    // The second finish must add nothing: this totem is finished twice and the other once, yet
    // both totals are 1.5. Separate types also show that neither boost leaks into the other's
    // total.
    totem.OnInteractionFinished(1);
    work.OnInteractionFinished(1);
    EXPECT_FLOAT_EQ(Get<TotemManager>().GetTotal(ETotemType::Speed), 1.5f);
    EXPECT_FLOAT_EQ(Get<TotemManager>().GetTotal(ETotemType::Interact), 1.5f);
}

TEST_F(TotemTest, ATotemInPiecesStandsOnItsWayPointForTheWorkerToFindIt) {
    StateController& totem = Spawn("objects/wild/totem", At(1));
    EXPECT_EQ(Get<IPathGraph>().GetWayPointIndex(totem.Object()), 1) << "no worker can find the way to the totem";
    EXPECT_TRUE(Point(1).IsAttached(totem.Object()));

    // A single finish raises the totem, and from then on its way point must be free to pass.
    totem.OnInteractionFinished(1);
    EXPECT_FALSE(Point(1).IsAttached(totem.Object())) << "the raised totem still bars its way point";
}

}  // namespace
}  // namespace Game
