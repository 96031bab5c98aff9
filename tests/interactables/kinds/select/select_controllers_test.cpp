/*
 * Tests controllers that choose their next state by a rule of their own instead of simply stepping
 * on: flowers that grow back, a stall that turns its offer at random and an actor that picks its
 * clip by what it was given. The flower tests drive it by finished work, blocking and its spot's
 * provider interface. The stall depends on the game state and on task signals, so play has to be
 * started before its timer runs. Times are checked just before and just after the expected moment.
 */
#include <gmock/gmock.h>

#include "engine/animation/figure_player.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/select/actor_state_controller.h"
#include "interactables/kinds/select/random_state_controller.h"
#include "interactables/kinds/select/select_state_controller.h"
#include "level/feedback/producing_signals.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "meta/boosters/booster_scene_settings.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class SelectControllersTest : public Testing::KindTest {
protected:
    static BaseState& StateNamed(StateController& controller, const std::string& name) {
        return controller.Object().Find(name)->RequireComponent<BaseState>();
    }
};

TEST_F(SelectControllersTest, APickedFlowerGrowsBackUnderItsBarAtTheBoostersPaceEvenWhilePaused) {
    auto& flower = Spawn<SelectStateController>("objects/select/fruit_flower");
    const auto& starts = Record<ProducingStartSignal>();
    const auto& stops = Record<ProducingStopSignal>();
    // Applied before the pick, so that the start signal already carries speed 2.
    flower.AppliedBooster({BoosterType::Acceleration, {}, {2}});

    flower.OnInteractionFinished(1);
    EXPECT_EQ(flower.GetCurrentStateIndex(), 1);
    EXPECT_TRUE(flower.IsLastState());
    EXPECT_THAT(starts, ElementsAre(AllOf(Field(&ProducingStartSignal::Value, 12.0f),
                                          Field(&ProducingStartSignal::Speed, 2.0f))));
    Get<GamePauseManager>().SetGamePaused(true);
    // 12 seconds of growth at speed 2 take 6. At 5.8 the flower is still bare, and at 5.8 + 0.4 =
    // 6.2 it is back, with the game paused throughout.
    StepSeconds(5.8);
    EXPECT_EQ(flower.GetCurrentStateIndex(), 1);
    StepSeconds(0.4);
    Get<GamePauseManager>().SetGamePaused(false);
    EXPECT_EQ(flower.GetCurrentStateIndex(), 0) << "the pause holds nothing";
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(SelectControllersTest, ABlockedFlowerTakesNothingAndItsSpotStepsItPlainly) {
    auto& flower = Spawn<SelectStateController>("objects/select/thirsty_flower");
    flower.SetState(1);
    ASSERT_TRUE(flower.IsInteractable());
    flower.Blocked();
    EXPECT_FALSE(flower.IsInteractable());
    EXPECT_FALSE(flower.IsShowingOutline());
    EXPECT_FALSE(flower.IsShowingHint());
    EXPECT_FALSE(flower.IsAvailableBonus());
    EXPECT_TRUE(flower.IsBlocked());
    flower.Unblocked();
    EXPECT_TRUE(flower.IsInteractable());

    flower.SetState(0);
    EXPECT_FALSE(flower.IsBlocked()) << "a bud is free for its spot";
    ISelectStateProvider& provider = flower;
    // Called through the interface, as a spot would do it. This path takes a bud from 0 to 1
    // without a producing bar, unlike a finished pick.
    provider.NextState();
    EXPECT_EQ(flower.GetCurrentStateIndex(), 1) << "the spot ripens the bud, it does not start the regrowth";
    // Nobody has called Blocked() since Unblocked(), so the answer here comes from the state the
    // flower is in.
    EXPECT_TRUE(flower.IsBlocked()) << "ripe, the flower is past its spot's reach";
}

TEST_F(SelectControllersTest, TheStallTurnsItsOfferOnlyInPlayWithoutATaskAndAfterItsVaneHasSpun) {
    auto& stall = Spawn<RandomStateController>("objects/select/vane_stall");
    EXPECT_TRUE(stall.IsPaused()) << "until play starts";
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    Get<GameManager>().ChangeState(GameState::Gameplay);
    ASSERT_FALSE(stall.IsPaused());
    const int first = stall.GetCurrentStateIndex();

    const auto task = std::make_shared<Task>(&stall, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
    Bus().Fire(TaskCreatedSignal{task});
    EXPECT_TRUE(stall.IsPaused());
    // Longer than the 15 seconds between turns, so a timer that ignored the task would have
    // changed the offer by now.
    StepSeconds(20);
    EXPECT_EQ(stall.GetCurrentStateIndex(), first) << "a worker is on his way";
    Bus().Fire(TaskRemovedSignal{task});
    ASSERT_FALSE(stall.IsPaused());

    // The pause used up none of the wait: the full 15 seconds pass after the task's removal. The
    // vane then starts, and the offer changes when it has finished, within the next 1.5 seconds.
    StepSeconds(15.1);
    EXPECT_TRUE(stall.SwitchAnimation->Object().IsActiveSelf()) << "the vane spins first";
    EXPECT_EQ(stall.GetCurrentStateIndex(), first);
    StepSeconds(1.5);
    EXPECT_NE(stall.GetCurrentStateIndex(), first);
    EXPECT_FALSE(stall.SwitchAnimation->Object().IsActiveSelf());
}

// With every other state ignored the choice found no candidate and never returned.
TEST_F(SelectControllersTest, AStallWithNothingElseToOfferStaysAsItIs) {
    auto& stall = Spawn<RandomStateController>("objects/select/vane_stall", {}, [](RandomStateController& controller) {
        // Ignoring this state leaves the current one as the sole candidate. Without a switch
        // animation a turn has no spin to wait for.
        controller.IgnoreStates = {&StateNamed(controller, "Logs")};
        controller.SwitchAnimation = nullptr;
    });
    Get<GameManager>().ChangeState(GameState::PreGameplay);
    Get<GameManager>().ChangeState(GameState::Gameplay);
    EXPECT_EQ(stall.GetCurrentStateIndex(), 0);
    StepSeconds(31);
    EXPECT_EQ(stall.GetCurrentStateIndex(), 0);
    // 31 seconds hold two full turns of 15 and 1 second of the third, so the timer, which counts
    // down, stands near 14.
    EXPECT_NEAR(stall.GetTime(), 15 - 1.0f, 0.1f) << "the timer starts over each time";
}

TEST_F(SelectControllersTest, AnActorRemembersWhatItWasGivenAndWalksOffAccordingly) {
    auto& actor = Spawn<ActorStateController>("objects/test/actor");
    EXPECT_EQ(actor.GetCurrentAnimation(), "dress");
    AccumulateExecutor served;
    served.SetResources({});
    AccumulateExecutor wanting;
    wanting.SetResources({{4, EResourceType::Wood}});
    actor.TryAnimate({{2, EResourceType::Wood}}, served);
    EXPECT_FALSE(actor.HasSecondResource()) << "an executor that needs nothing more draws no reaction";
    actor.TryAnimate({{2, EResourceType::Wood}}, wanting);
    EXPECT_EQ(actor.GetCurrentAnimation(), "walk_full");
    // The executor asks for wood alone, yet food draws a reaction too: what matters is that it
    // still needs something. The food adds to the remembered wood, so the clip becomes the one for
    // both.
    actor.TryAnimate({{1, EResourceType::Food}}, wanting);
    EXPECT_TRUE(actor.HasFirstResource());
    EXPECT_EQ(actor.GetCurrentAnimation(), "walk_both");
}

}  // namespace
}  // namespace Game
