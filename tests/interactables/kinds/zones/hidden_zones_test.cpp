/*
 * Plays fogs, horns and a beetle from one scene template and checks which objects they hide and
 * when they bring them back. Each test starts on a freshly made corner that has been stepped once
 * and told that the level has loaded. It then reaches a trigger, by a bonus signal or by finishing
 * a controller's interaction, lets time pass, and reads active flags, positions, alpha and state
 * indexes.
 */
#include <gmock/gmock.h>

#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/zones/fade_object_state.h"
#include "level/states/game_state_signals.h"
#include "level/sublevels/sub_level_signals.h"
#include "map/interactables/interactable_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/interactables/kinds/kind_test.h"
#include "ui/level/bars/tapable_bar_manager.h"

namespace Game {
namespace {

class HiddenZonesTest : public Testing::KindTest {
protected:
    HiddenZonesTest() : _corner(Instantiate(Asset<Template>("objects/test/hidden_corner"))) {
        Step();
        // The level has loaded.
        Get<SignalBus>().Fire(GameStateChangedSignal{GameState::PreGameplay, GameState::LevelLoading});
    }

    SceneObject& Part(std::string_view name) const { return *_corner.Find(name); }
    StateController& Controller(std::string_view name) const { return Part(name).RequireComponent<StateController>(); }
    // Looks the state up by its index and not as the current one, so it can still be asked after
    // the fog's controller has moved on to state 1.
    FadeObjectState& Fog() const { return StateOf<FadeObjectState>(Controller("fog"), 0); }
    // Reaches a trigger without a worker or a task: the signal alone names the part that was
    // struck.
    void Hit(std::string_view name) const {
        Get<SignalBus>().Fire(BonusAppliedSignal{BonusType::FireworksStrikeBonus, &Part(name)});
    }
    /// Back on its own place and in sight.
    bool IsShown(std::string_view name, float y) const {
        // The height is compared exactly, so a part that is still sunk or still on its way does
        // not count as shown.
        return Part(name).IsActiveSelf() && Part(name).GetPosition().Y == y;
    }

    SceneObject& _corner;
};

TEST_F(HiddenZonesTest, TheFogHidesItsObjectsAndLiftsOnlyOnceBothTriggersAreReached) {
    EXPECT_TRUE(Fog().IsHidden);
    EXPECT_FALSE(Part("well").IsActiveSelf());
    // The well's own height is 1 and hiding sinks it by 50, to -49, besides switching it off.
    EXPECT_FLOAT_EQ(Part("well").GetPosition().Y, 1 - 50);
    EXPECT_FALSE(Part("rock").IsActiveSelf());

    Hit("post_a");
    Hit("post_a");
    StepSeconds(1);
    EXPECT_TRUE(Fog().IsHidden) << "one post of two, however often";

    Hit("post_b");
    EXPECT_FALSE(Fog().IsHidden);
    // Early in the fade the objects are already active and in place but still partly transparent,
    // and the fog stays in state 0 until the fade is over, which is checked 1.7 seconds after the
    // hit.
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("well", 1));
    EXPECT_TRUE(IsShown("rock", 1));
    EXPECT_LT(Part("rock").FindDescendant("Body")->RequireComponent<SpriteRenderer>().GetAlpha(), 1) << "fading in";
    EXPECT_EQ(Controller("fog").GetCurrentStateIndex(), 0);

    StepSeconds(1.5);
    EXPECT_EQ(Controller("fog").GetCurrentStateIndex(), 1) << "the fog is gone once its objects are in";
    EXPECT_FLOAT_EQ(Part("fog").FindDescendant("Body")->RequireComponent<SpriteRenderer>().GetAlpha(), 0);
}

// A fog on a floor that is not shown sleeps there with its floor, where nothing starts; reached meanwhile, as by a
// boulder pushed on the floor below, it lifts as soon as its floor is shown again.
TEST_F(HiddenZonesTest, AFogReachedWhileItsFloorIsNotShownLiftsOnceItIs) {
    Part("fog").SetActive(false);
    Hit("post_a");
    Hit("post_b");
    StepSeconds(2);
    EXPECT_TRUE(Fog().IsHidden);
    EXPECT_FALSE(Part("well").IsActiveSelf());

    Part("fog").SetActive(true);
    Get<SignalBus>().Fire(SubLevelChangedSignal{ESubLevelType::Main});
    StepSeconds(0.2);
    EXPECT_FALSE(Fog().IsHidden);
    EXPECT_TRUE(IsShown("well", 1));
    StepSeconds(1.5);
    EXPECT_EQ(Controller("fog").GetCurrentStateIndex(), 1);
}

// The beetle's first spot is a tap series, entered before the fog sinks it: its bar must not hang in the fog.
TEST_F(HiddenZonesTest, ATapSeriesTakesItsBarIntoTheFogAndBringsItBack) {
    // The pointer is kept across the fog's lifting, so the bar found later must belong to the very
    // state that was entered before the beetle sank.
    const auto* spot = dynamic_cast<const BaseState*>(Controller("beetle").GetCurrentState());
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(Get<TapableBarManager>().FindBar(spot), nullptr);

    Hit("post_a");
    Hit("post_b");
    StepSeconds(1);
    ASSERT_TRUE(IsShown("beetle", 1));
    EXPECT_NE(Get<TapableBarManager>().FindBar(spot), nullptr);
}

TEST_F(HiddenZonesTest, AFogThatWaitsForFinishedTriggersIgnoresAChangeWhileTheTriggerIsStillToBeWorked) {
    Fog().CheckGlobalChange = true;
    Fog().ListenTriggerLastState = true;
    auto& post = Controller("post_a");
    Get<SignalBus>().Fire(StateChangedGlobalSignal{&post});
    // Post B now counts, so a fog that is still hidden shows that the change signalled for post A
    // was not taken as reached.
    Hit("post_b");
    EXPECT_TRUE(Fog().IsHidden) << "post A is still to be worked";

    // No time is stepped before the check, so the fog has to lift within this call.
    post.OnInteractionFinished(1);
    EXPECT_FALSE(Fog().IsHidden) << "its last state counts";
}

TEST_F(HiddenZonesTest, TheHornRaisesItsHedgeThenBringsItsWellBack) {
    EXPECT_FLOAT_EQ(Part("hedge").GetPosition().Y, 2 - 50);
    EXPECT_TRUE(Part("hedge").IsActiveSelf()) << "scenery only sinks";
    EXPECT_FALSE(Part("second_well").IsActiveSelf());

    Controller("horn").OnInteractionFinished(1);
    // After 1 second the hedge is still below its height of 2; 3.5 seconds after the horn it has
    // arrived and the well is back.
    StepSeconds(1);
    EXPECT_LT(Part("hedge").GetPosition().Y, 2) << "still rising";
    EXPECT_FALSE(Part("second_well").IsActiveSelf()) << "objects wait for the zones";

    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(Part("hedge").GetPosition().Y, 2);
    EXPECT_TRUE(IsShown("second_well", 1));
}

TEST_F(HiddenZonesTest, AHornWithoutZonesShowsItsObjectsAtOnce) {
    Controller("bare_horn").OnInteractionFinished(1);
    // Half a second is less than the time for which the other horn still holds its well back, so
    // nothing is being waited for here.
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("third_well", 1));
}

}  // namespace
}  // namespace Game
