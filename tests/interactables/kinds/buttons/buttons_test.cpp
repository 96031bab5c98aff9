/*
 * Presses level buttons directly, without workers, and checks which state each kind rests in and
 * when it tells its subscribers. Every subscriber writes its name and the button's state into one
 * shared list, so a single comparison proves the order, the number and the moment of the reports.
 * A subscriber may also answer the button from inside the report, which is how a push button is
 * kept down. Subscriptions are keyed by an address, for which the tests use local variables.
 */
#include <gmock/gmock.h>

#include "interactables/kinds/buttons/button_controller.h"
#include "interactables/kinds/buttons/clamped_button_controller.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class LevelButtonsTest : public Testing::KindTest {
protected:
    // A held lever puts a cancel button over itself.
    LevelButtonsTest() { LoadLevel({}, {}, {"CancelButtonInstaller"}); }

    /// What each subscriber heard, in order, and at which state of the button.
    std::vector<std::string> Heard;

    // Builds a subscriber that first notes the state and then gives its answer, so the entry shows
    // the state at the report and not the one the answer leads to. The button is held by reference
    // and must outlive the subscription.
    ButtonAction Hear(const std::string& name, StateController& button, void (IButton::*answer)() = nullptr) {
        return [this, name, &button, answer](IButton& pressed) {
            Heard.push_back(name + "@" + std::to_string(button.GetCurrentStateIndex()));
            if (answer != nullptr) {
                (pressed.*answer)();
            }
        };
    }
};

TEST_F(LevelButtonsTest, APushButtonSpringsBackUnlessASubscriberKeepsItDown) {
    struct Case {
        void (IButton::*Answer)();
        int State;
        bool Completed;
    };
    // No answer and Return both end in state 0, while Complete leaves the button in state 1 and
    // completed. Each case gets a fresh button, so nothing carries over.
    for (const Case& check :
         {Case{nullptr, 0, false}, Case{&IButton::Return, 0, false}, Case{&IButton::Complete, 1, true}}) {
        auto& button = Spawn<ButtonController>("objects/buttons/push_button");
        int subscriber = 0;
        button.Subscrube(&subscriber, Hear("gate", button, check.Answer));
        // This uses the same address as the line before, so it adds no second report: "again" must
        // not turn up in the list.
        button.Subscrube(&subscriber, Hear("again", button));
        button.OnInteractionFinished(1);
        EXPECT_EQ(button.GetCurrentStateIndex(), check.State);
        EXPECT_EQ(button.IsCompleted(), check.Completed);
        button.Checked();
        EXPECT_EQ(button.GetCurrentStateIndex(), check.State) << "a kept button ignores the check";
    }
    EXPECT_THAT(Heard, ElementsAre("gate@1", "gate@1", "gate@1")) << "one subscriber is told once";
}

TEST_F(LevelButtonsTest, AStepPlateReportsOnlyFromItsBottomOnAndAMapTriggerStaysThrown) {
    auto& plate = Spawn<InfinityButtonController>("objects/buttons/step_plate");
    int gate = 0;
    plate.Subscrube(&gate, Hear("plate", plate));
    // Four presses give two entries, both at state 2, since the first two presses go unreported.
    for (int press = 0; press < 4; ++press) {
        plate.OnInteractionFinished(1);
    }
    EXPECT_THAT(Heard, ElementsAre("plate@2", "plate@2")) << "from the third press on, each is reported";
    plate.Return();
    EXPECT_EQ(plate.GetCurrentStateIndex(), 0);

    // The list is shared by both halves of the test, so the plate's entries must go before the
    // lever is judged.
    Heard.clear();
    auto& lever = Spawn<MapTrigger>("objects/buttons/bridge_lever", {3, 0, 0});
    lever.Subscrube(&gate, Hear("bridge", lever));
    lever.OnInteractionFinished(1);
    EXPECT_THAT(Heard, ElementsAre("bridge@1"));
    EXPECT_TRUE(lever.IsCompleted());
    EXPECT_EQ(lever.GetCurrentStateIndex(), 1);
    lever.Return();
    EXPECT_EQ(lever.GetCurrentStateIndex(), 0);
}

TEST_F(LevelButtonsTest, AHeldLeverReportsThePullAndTheReleaseAndTakesNoSecondWorkerMeanwhile) {
    auto& lever = Spawn<ClampedButtonController>("objects/buttons/hold_lever");
    int gate = 0;
    lever.Subscrube(&gate, Hear("pull", lever));
    lever.SubscrubeCancel(&gate, Hear("release", lever));
    // An empty action under another key stands beside the real one, and the release must still be
    // heard exactly once.
    lever.SubscrubeCancel(&lever, {});
    EXPECT_EQ(lever.GetCancelType(), ECancelCommandType::Hold);
    EXPECT_FALSE(lever.IsAvailableBonus());

    // The calls follow one hold from start to end. The pull is noted at state 1 and the release at
    // state 0, so the release is reported when the lever is already back.
    lever.SetBusy();
    EXPECT_FALSE(lever.IsAvailable()) << "held";
    lever.OnInteractionStarted();
    EXPECT_EQ(lever.GetCurrentStateIndex(), 1);
    lever.SetEmpty();
    lever.OnInteractionFinished(1);
    EXPECT_EQ(lever.GetCurrentStateIndex(), 0);
    EXPECT_THAT(Heard, ElementsAre("pull@1", "release@0"));
    lever.ToEndState();
    EXPECT_EQ(lever.GetCurrentStateIndex(), 0) << "a held lever is never run to its end";
}

}  // namespace
}  // namespace Game
