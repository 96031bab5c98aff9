#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/spawn/spawn_and_move_object_state.h"
#include "map/interactables/interactable_signals.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

/// A leaning pine on an empty map in play. The landing of what it made is told as a flying object tells it.
class SpawnAndMoveTest : public Testing::KindTest {
protected:
    SpawnAndMoveObjectState& Pine() {
        _pine = &Spawn("objects/spawn/felled_pine", {1, 1, 0});
        return StateOf<SpawnAndMoveObjectState>(*_pine, 0);
    }

    static std::vector<StateController*> Logs() {
        std::vector<StateController*> logs;
        for (StateController* controller : Scenes::FindComponents<StateController>()) {
            if (controller->Object().GetName() == "pine_log") {
                logs.push_back(controller);
            }
        }
        return logs;
    }

    static void Lands(StateController& object) { Bus().Fire(FlyingStateControllerMoveCompleteSignal{&object}); }

    StateController* _pine = nullptr;
};

TEST_F(SpawnAndMoveTest, TheFirstStrokeFellsThePineOnceAndItsLandingMovesBothOn) {
    SpawnAndMoveObjectState& pine = Pine();
    pine.OnInteractionProcessed("hit");
    pine.OnInteractionProcessed("hit");
    ASSERT_EQ(Logs().size(), 1) << "later strokes make nothing more";
    EXPECT_FALSE(pine.Interactable);
    StateController& log = *Logs().front();
    EXPECT_EQ(log.Object().GetPosition().XY(), (Vector2{1.4f, 1.2f})) << "made at its start, with nothing to fly it";

    pine.OnInteractionFinished(1);
    EXPECT_EQ(Logs().size(), 1);
    StateController& other = Spawn("objects/spawn/pine_log");
    Lands(other);
    EXPECT_EQ(_pine->GetCurrentStateIndex(), 0) << "another object's landing is none of its business";
    Lands(log);
    EXPECT_EQ(log.GetCurrentStateIndex(), 1);
    EXPECT_EQ(_pine->GetCurrentStateIndex(), 1);
}

TEST_F(SpawnAndMoveTest, AWorkThatEndsWithoutAStrokeStillFellsThePine) {
    SpawnAndMoveObjectState& pine = Pine();
    pine.OnInteractionFinished(1);
    EXPECT_EQ(Logs().size(), 1);
    EXPECT_TRUE(pine.IsSpawned());
}

// The pine moves both objects on itself, so the controller, which finishes the interaction of a state that answers
// true to a rocket, is told not to: the stump has no interaction to finish.
TEST_F(SpawnAndMoveTest, ARocketBeforeAnyStrokeMovesOnlyThePineOnAndOnlyOnce) {
    Pine();
    _pine->OnFireworkRocketHit();
    Step();
    EXPECT_TRUE(Logs().empty());
    EXPECT_EQ(_pine->GetCurrentStateIndex(), 1);
}

TEST_F(SpawnAndMoveTest, TheFelledTrunkFliesToItsLandingAndItsOwnLandingClearsTheRoad) {
    SpawnAndMoveObjectState& pine = Pine();
    pine.OnInteractionFinished(1);
    ASSERT_EQ(Logs().size(), 1);
    StateController& log = *Logs().front();
    EXPECT_EQ(_pine->GetCurrentStateIndex(), 0) << "in the air";
    StepSeconds(1.1);
    // The template's landing, from the pine.
    const Vector3 landing = _pine->Object().GetPosition() + Vector3{3, -2, 0};
    EXPECT_NEAR(log.Object().GetPosition().X, landing.X, 0.01f);
    EXPECT_NEAR(log.Object().GetPosition().Y, landing.Y, 0.01f);
    EXPECT_EQ(log.GetCurrentStateIndex(), 1);
    EXPECT_EQ(_pine->GetCurrentStateIndex(), 1);
}

}  // namespace
}  // namespace Game
