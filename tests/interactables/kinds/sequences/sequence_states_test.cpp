#include <gmock/gmock.h>

#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/goals/goal_provider_state.h"
#include "interactables/kinds/sequences/fade_in_base_state.h"
#include "level/goals/goal_signals.h"
#include "tests/interactables/kinds/map_kind_test.h"
#include "tests/interactables/kinds/recording_effect.h"

namespace Game::Fakes {
namespace {

class SequenceStatesTest : public MapKindTest {
protected:
    SequenceStatesTest() : _object(Spawn("tests/sequence", 1)) { Step(); }

    /// A worker's finished work on the current state.
    void Finish() { _object.OnInteractionFinished(1); }
    int Current() const { return _object.GetCurrentStateIndex(); }

    StateController& _object;
};

TEST_F(SequenceStatesTest, ARepeatSendsTheObjectBackUntilItsCountThenASilentJumpPassesOnAtOnce) {
    std::vector<int> visited{Current()};
    for (int finish = 0; finish < 6; ++finish) {
        Finish();
        visited.push_back(Current());
    }

    // Work, repeat, back to work twice; the third repeat moves on to the jump, which goes straight to the goal.
    EXPECT_EQ(visited, (std::vector{1, 2, 1, 2, 1, 2, 5}));
}

TEST_F(SequenceStatesTest, AGoalProviderWithBothFlagsCountsTheEventAtOnceAndAgainWhenItsIconArrives) {
    const auto& events = Record<GoalEventSignal>();
    RecordingEffect::Log().clear();
    Find<GoalProviderState>(_object).GoalCompleteEffects = {
        &SceneObject::Create("Fountain").AddComponent<RecordingEffect>()};
    _object.SetState(5);
    EXPECT_EQ(events.size(), 1);
    EXPECT_THAT(RecordingEffect::Log(), testing::ElementsAre("play Fountain"));

    Step(2);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[1].GoalTarget, static_cast<IGoalTarget*>(&_object));
}

TEST_F(SequenceStatesTest, AFadeInAllModeWaitsThenFadesThenGrows) {
    _object.SetState(6);
    auto& body = Find<FadeInBaseState>(_object).Object().FindDescendant("Body")->RequireComponent<SpriteRenderer>();

    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(body.GetAlpha(), 0);
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(body.GetAlpha(), 1);
    EXPECT_LT(body.Object().GetLocalScale().X, 1.5f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(body.Object().GetLocalScale().X, 2);
}

}  // namespace
}  // namespace Game::Fakes

namespace Game::Fakes {
namespace {

class AnimatedStatesTest : public MapKindTest {};

TEST_F(AnimatedStatesTest, ClipsMoveTheObjectOnOnceAndALeftStatesFigureNoLongerDoes) {
    StateController& object = Spawn("tests/animated", 1);
    Step();

    // The queue moves on when its first clip, half a second long, ends.
    StepSeconds(0.3);
    EXPECT_EQ(object.GetCurrentStateIndex(), 0);
    StepSeconds(0.4);
    EXPECT_EQ(object.GetCurrentStateIndex(), 1);

    // The closing clip lasts a second at 0.95 of its pace; replayed on the left state, it stands still.
    StepSeconds(1.2);
    EXPECT_EQ(object.GetCurrentStateIndex(), 2);
    StepSeconds(2.5);
    EXPECT_EQ(object.GetCurrentStateIndex(), 2);
}

TEST_F(AnimatedStatesTest, ARocketsWalkPassesStraightThroughTheClosingClip) {
    StateController& object = Spawn("tests/rocket_walk", 1);
    Step();

    object.OnFireworkRocketHit();
    EXPECT_EQ(object.GetCurrentStateIndex(), 2);
}

}  // namespace
}  // namespace Game::Fakes
