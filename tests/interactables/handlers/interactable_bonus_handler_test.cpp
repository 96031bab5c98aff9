/*
 * Follows the hammer bonus from its choice to the blow: a start signal lights the objects that can
 * take it, a tap on a lit one ends the choice, and the strike lands when the swing time has run.
 * Each target carries an input handler beside the bonus handler, so the choice and ordinary tasks
 * compete for the same taps. The controller double records the light, the strikes and how often it
 * was asked about the bonus.
 */
#include "interactables/framework/handlers/interactable_bonus_handler.h"

#include <gtest/gtest.h>

#include "engine/container/di_container.h"
#include "interactables/framework/handlers/input_handler.h"
#include "map/tasks/task_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/interactables/handlers/handler_test.h"

namespace Game::Fakes {
namespace {

class InteractableBonusHandlerTest : public HandlerTest {
protected:
    InteractableBonusHandlerTest() {
        AddHome(0);
        AddWorker(1);
    }

    FakeController& AddHammerTarget(int wayPoint, bool isAvailable) {
        FakeController& object = AddObject(wayPoint, [](DiContainer& container, SceneObject& object) {
            container.BindNewComponent<InputHandler>(object).As<IInputHandler>();
            container.Bind<InteractableBonusHandler>();
        });
        // The double starts out available, so this must be set before the choice signal asks for
        // it.
        object.BonusAvailable = isAvailable;
        return object;
    }

    static void ChooseHammer() { Bus().Fire(StartBonusSignal{.BonusType = BonusType::MultifunctionalHammer}); }
    static void UpdateHammer() { Bus().Fire(UpdateBonusSignal{.BonusType = BonusType::MultifunctionalHammer}); }
};

TEST_F(InteractableBonusHandlerTest, TheTappedMarkedObjectAloneTakesTheStrikeWhenTheSwingEnds) {
    FakeController& marked = AddHammerTarget(3, true);
    FakeController& unmarked = AddHammerTarget(4, false);
    const auto& stops = Record<StopBonusSignal>();
    const auto& landed = Record<HammerBonusApplied>();
    ChooseHammer();
    EXPECT_TRUE(marked.Lit);
    EXPECT_FALSE(unmarked.Lit);

    Tap(marked.Object());
    EXPECT_EQ(stops.size(), 1);
    EXPECT_FALSE(marked.Lit);
    // The light goes out at the tap, but the strike waits for the swing; the extra 0.1 seconds
    // below carries the clock past its end.
    EXPECT_TRUE(marked.Hammers.empty());
    StepSeconds(InteractableBonusHandler::SwingSeconds + 0.1);

    EXPECT_EQ(marked.Hammers, std::vector<float>{1});
    EXPECT_TRUE(unmarked.Hammers.empty());
    ASSERT_EQ(landed.size(), 1);
    EXPECT_EQ(landed[0].Target, &marked);
    // The strike used up the choice, so this tap is an ordinary one and makes a task.
    Tap(marked.Object());
    EXPECT_NE(Get<TaskManager>().GetTaskForTarget(marked), nullptr);
}

TEST_F(InteractableBonusHandlerTest, ATapOnAnUnmarkedObjectCancelsTheChoiceEverywhere) {
    FakeController& marked = AddHammerTarget(3, true);
    FakeController& unmarked = AddHammerTarget(4, false);
    ChooseHammer();

    Tap(unmarked.Object());

    EXPECT_FALSE(marked.Lit);
    Tap(marked.Object());
    // Strikes land late, so an empty list right after the tap would prove nothing.
    StepSeconds(1);
    EXPECT_TRUE(marked.Hammers.empty());
}

TEST_F(InteractableBonusHandlerTest, AnUpdateDuringTheChoiceReachesEachObjectOnce) {
    FakeController& object = AddHammerTarget(3, false);
    ChooseHammer();
    // The choice itself may already have asked, so only the difference from here on counts.
    const int asked = object.BonusQuestions;

    // An object that is not marked listens anew from inside the delivery; that must not deliver this signal again.
    UpdateHammer();
    EXPECT_EQ(object.BonusQuestions, asked + 1);
    EXPECT_FALSE(object.Lit);

    object.BonusAvailable = true;
    UpdateHammer();
    EXPECT_TRUE(object.Lit);

    object.BonusAvailable = false;
    UpdateHammer();
    EXPECT_FALSE(object.Lit);
}

}  // namespace
}  // namespace Game::Fakes
