/*
 * Runs a picnic basket and a pedlar's cart through their countdowns and checks when they warn,
 * pause, switch off and leave the map. The tests push from outside, by stepping time, firing task
 * signals on the bus or finishing an interaction, then read the controller, its first state and
 * the recorded start and stop signals. A recorder is set up before the event it has to catch, and
 * its list goes on growing behind the reference.
 */
#include <gmock/gmock.h>

#include "interactables/kinds/cooldowns/cooldown_state.h"
#include "interactables/kinds/cooldowns/cooldown_state_controller.h"
#include "level/feedback/cooldown_signals.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class CooldownsTest : public Testing::KindTest {
protected:
    CooldownsTest() { LoadLevel({}, {}, {"CooldownBarInstaller"}); }

    static std::shared_ptr<Task> TaskOn(StateController& target) {
        return std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
    }
};

TEST_F(CooldownsTest, ABasketWarnsInItsLastFifthAndIsTakenBackOnlyAfterThePlayThatItCounted) {
    auto& basket = Spawn<CooldownStateController>("objects/cooldowns/picnic_basket");
    auto& state = StateOf<CooldownState>(basket, 0);
    EXPECT_NEAR(state.GetLastTime(), 30, 0.1f);

    // The last fifth of 30 s is 6 s, so the warning is due at 24 s: 23.8 s falls just before it
    // and 24.2 s just after.
    StepSeconds(23.8);
    EXPECT_EQ(state.GetState(), CooldownState::EState::Process);
    StepSeconds(0.4);
    EXPECT_EQ(state.GetState(), CooldownState::EState::PreComplete);
    EXPECT_TRUE(state.IsWarning()) << "a watch ticks";

    // The same task goes into both signals, so the removal names the very task that began the
    // hold.
    const auto task = TaskOn(basket);
    Bus().Fire(TaskCreatedSignal{task});
    Get<GamePauseManager>().SetGamePaused(true);
    // Only about 5.8 s are left here, so a basket that counted these 10 s would be gone before the
    // check below.
    StepSeconds(10);
    Get<GamePauseManager>().SetGamePaused(false);
    EXPECT_TRUE(state.IsWarning()) << "a task holds the countdown but not the watch";
    Bus().Fire(TaskRemovedSignal{task});
    EXPECT_FALSE(basket.Object().IsDestroyed());
    // Counted play now comes to 24.2 + 6 = 30.2 s, just past the basket's 30.
    StepSeconds(6);
    EXPECT_TRUE(basket.Object().IsDestroyed()) << "after its last 6 s of counted play";
    EXPECT_FALSE(state.IsWarning()) << "nothing ticks on once it is gone";
}

TEST_F(CooldownsTest, AWorkerWhoFetchesTheBasketEndsItWithItsEvent) {
    auto& basket = Spawn<CooldownStateController>("objects/cooldowns/picnic_basket");
    StepSeconds(25);
    ASSERT_TRUE(StateOf<CooldownState>(basket, 0).IsWarning());
    basket.OnInteractionFinished(1);
    Step();
    EXPECT_TRUE(basket.Object().IsDestroyed());
    EXPECT_FALSE(StateOf<CooldownState>(basket, 0).IsWarning()) << "the ticking ends with the object";
}

TEST_F(CooldownsTest, ACartsStayVariesByAFifthAndATaskHidesItsBarUntilItIsRemoved) {
    const auto& starts = Record<CooldownStartSignal>();
    const auto& stops = Record<CooldownStopSignal>();
    auto& cart = Spawn<CooldownStateController>("objects/cooldowns/pedlar_cart");
    Step();
    ASSERT_EQ(starts.size(), 1u);
    // A stay of 40 s give or take a fifth lies between 32 and 48; the lower bound allows for the
    // step already played.
    EXPECT_GE(cart.GetTime(), 32 - 0.1f);
    EXPECT_LE(cart.GetTime(), 48);
    const float stay = starts[0].MaxTime;

    const auto task = TaskOn(cart);
    Bus().Fire(TaskCreatedSignal{task});
    EXPECT_EQ(cart.GetState(), CooldownStateController::EState::Waiting);
    EXPECT_EQ(stops.size(), 1u);
    Bus().Fire(TaskRemovedSignal{task});
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].MaxTime, stay) << "the bar shows the time left of the same stay";
}

// A consumer must cost the cart's give to the count: one that wants more planks than it gives does not keep it.
TEST_F(CooldownsTest, ACartWithNobodyToBuyItsWholeGiveWaitsOffUntilSomebodyDoes) {
    Spawn("objects/test/greedy_plank_buyer", {4, 0, 0});
    const auto& stops = Record<CooldownStopSignal>();
    auto& cart = Spawn<CooldownStateController>(
        "objects/cooldowns/pedlar_cart", {}, [](CooldownStateController& each) { each.TurnOffIfNoConsumers = true; });
    EXPECT_EQ(cart.GetState(), CooldownStateController::EState::Off);
    EXPECT_FALSE(cart.IsInteractable());
    EXPECT_FALSE(stops.empty()) << "its bar is gone";
    const float time = cart.GetTime();
    // Longer than the longest stay of 48 s, so a countdown still running would have ended in it.
    StepSeconds(60);
    EXPECT_FALSE(cart.Object().IsDestroyed()) << "off, it never drives on";
    EXPECT_EQ(cart.GetTime(), time);

    // Recorded only from here on, so the single start counted below is the one that the new buyer
    // brings about.
    const auto& starts = Record<CooldownStartSignal>();
    Spawn("objects/test/plank_buyer", {-4, 0, 0});
    Step();
    EXPECT_TRUE(cart.IsInteractable());
    EXPECT_EQ(cart.GetState(), CooldownStateController::EState::Process);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].Time, starts[0].MaxTime) << "its stay starts anew";
}

}  // namespace
}  // namespace Game
