/*
 * Turns a carousel and a turntable by pressing plates and checks which gondolas can be worked
 * after each turn. All parts come from one fairground template and are found by their path in it.
 * A press on a plate that is already down starts a turn, and stepping the level's time carries it
 * out, so each test must step long enough for the turn to end unless it wants to look at the ring
 * in motion. The first turn is shorter than the later ones, because the ring starts between two
 * stops.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/carousel/rotation_controller_with_counter.h"
#include "level/states/game_pause_manager.h"
#include "map/input/input_proxy.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

class RotationControllerTest : public Testing::KindTest {
protected:
    RotationControllerTest() {
        _fair = &Instantiate(Asset<Template>("objects/test/fairground"));
        Step();
    }

    // The path is looked up below the fairground and the result is used unchecked, so a wrong path
    // crashes the test instead of failing an expectation.
    template <class Controller = StateController>
    Controller& Part(std::string_view path) const {
        return _fair->Find(path)->RequireComponent<Controller>();
    }
    RotationController& Carousel() const { return Part<RotationController>("carousel"); }
    StateController& Gondola(std::string_view name) const { return Part(std::string("carousel/") + std::string(name)); }
    /// The plate reports a press once it is at the bottom.
    void Turn(InfinityButtonController& plate, float seconds = 2.1f) {
        // On the first call this presses the plate down to its last state. A plate that is still
        // down skips the loop, so that call presses just once.
        while (!plate.IsLastState()) {
            plate.OnInteractionFinished(1);
        }
        plate.OnInteractionFinished(1);
        StepSeconds(seconds);
    }
    std::vector<int> Indices() const {
        return {Carousel().GetRingIndex(Gondola("First")), Carousel().GetRingIndex(Gondola("Second")),
                Carousel().GetRingIndex(Gondola("Third"))};
    }
    std::vector<bool> Workable() const {
        return {Gondola("First").IsInputAvailable(), Gondola("Second").IsInputAvailable(),
                Gondola("Third").IsInputAvailable()};
    }

    SceneObject* _fair = nullptr;
};

TEST_F(RotationControllerTest, EachTurnBringsTheNextGondolaToTheFrontInTheDesignersOrder) {
    auto& plate = Part<InfinityButtonController>("plate");
    EXPECT_THAT(Indices(), testing::ElementsAre(0, 8, 4)) << "ordered First, Third, Second round the ring";
    // The first turn has only this half step to cover, which is why 1.1 seconds are enough below
    // and X ends at 0.
    EXPECT_FLOAT_EQ(Gondola("First").Object().GetLocalPosition().X, -1.905f) << "half a step behind the front";
    EXPECT_THAT(Workable(), testing::ElementsAre(false, false, false));

    Turn(plate, 1.1f);
    EXPECT_THAT(Workable(), testing::ElementsAre(true, false, false)) << "the first turn takes half the time";
    EXPECT_NEAR(Gondola("First").Object().GetLocalPosition().X, 0, 1e-4f);

    Turn(plate);
    // Each index has grown by 4 since the start and wraps at 12: First goes from 0 to 4, Second
    // from 8 to 0 and Third from 4 to 8. The gondola at index 0 is the one that can be worked, so
    // Third is next.
    EXPECT_THAT(Indices(), testing::ElementsAre(4, 0, 8));
    EXPECT_THAT(Workable(), testing::ElementsAre(false, true, false));

    Turn(plate);
    EXPECT_THAT(Workable(), testing::ElementsAre(false, false, true));
}

TEST_F(RotationControllerTest, EachGondolaKeepsItsOwnStatesAndTheTapsOnItsPicture) {
    EXPECT_EQ(Carousel().GetStatesCount(), 1) << "the hub alone, not the states of the gondolas it carries";
    for (const std::string_view name : {"First", "Second", "Third"}) {
        // The gondolas are children of the carousel and have controllers of their own, so a search
        // through children could wrongly count their states for the hub.
        StateController& gondola = Gondola(name);
        EXPECT_EQ(gondola.GetStatesCount(), 2) << name;
        const auto* proxy = gondola.GetCurrentState()->GetSceneObject()->GetComponent<InputProxy>();
        ASSERT_NE(proxy, nullptr) << name;
        EXPECT_EQ(proxy->Target, &gondola.Object()) << name << ": a tap on its load reaches the carousel instead";
    }
}

TEST_F(RotationControllerTest, APauseHoldsTheRingMidTurn) {
    auto& plate = Part<InfinityButtonController>("plate");
    Turn(plate, 1.1f);
    // Half a second is too short for a full turn, so the ring is still moving when its position is
    // taken.
    Turn(plate, 0.5f);
    const float x = Gondola("First").Object().GetLocalPosition().X;
    Get<GamePauseManager>().SetGamePaused(true);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Gondola("First").Object().GetLocalPosition().X, x);
    Get<GamePauseManager>().SetGamePaused(false);
    // With the half second before the pause this makes 2.5 seconds of running time, more than the
    // 2.1 that Turn allows for a full turn, so the ring must have stopped.
    StepSeconds(2);
    EXPECT_FALSE(Carousel().IsTurning());
}

TEST_F(RotationControllerTest, TheTurntableMakesAQuarterStepThenAHalfStepThatFreesEveryGondola) {
    auto& plate = Part<InfinityButtonController>("second_plate");
    auto& table = Part<RotationControllerWithCounter>("turntable");
    Turn(plate, 0.55f);
    StateController& first = Part("turntable/First");
    EXPECT_TRUE(first.IsInputAvailable()) << "a quarter step in a quarter of the time";

    Turn(plate, 1.1f);
    // Unlike the carousel, which frees one gondola at a time, the half step leaves all three open
    // to work.
    EXPECT_TRUE(table.IsHalfPath());
    EXPECT_GT(table.GetWheelAngle(), 20) << "the wheel follows the half step";
    EXPECT_LT(table.GetWheelAngle(), 40);
    EXPECT_TRUE(Part("turntable/Second").IsInputAvailable());
    EXPECT_TRUE(Part("turntable/Third").IsInputAvailable());
    EXPECT_TRUE(first.IsInputAvailable());
}

}  // namespace
}  // namespace Game
