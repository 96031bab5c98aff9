/*
 * Plays effect templates through the player and follows them until they are returned, be it by
 * their own end, a timeout, Stop or a hidden interface. Play hands out a raw pointer, which says
 * nothing about whether the effect is still out, so the tests wrap it in a weak handle and take
 * its emptying as the return. A stopped or timed-out effect may stay out for a while, depending on
 * its particles.
 */
#include "fx/player/fx_player.h"

#include "engine/assets/assets.h"
#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "fx/player/position_providers.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

class FXPlayerTest : public Fakes::GoalLevelTest {
protected:
    // The goal's event is not fired by any test here, so the level stays in play while the effects
    // run.
    void SetUp() override { StartLevel({"type=event\nevent=never\ncount=1"}); }

    static FXPlayer& Player() { return Get<FXPlayer>(); }
    static size_t Live() { return Player().GetPlayables().size(); }

    // With the default timeout of -1 the effect runs until it ends by itself or is stopped. The
    // result is null while the interface is hidden.
    static FXPlayable* Play(std::string_view key, float timeout = -1, Vector3 at = {}) {
        return Player().Play(Asset<Template>(std::string(key)), std::make_shared<VectorPositionProvider>(at), timeout);
    }
};

TEST_F(FXPlayerTest, EffectsFinishingTogetherGoBackOneAFrameTheEarlierFirst) {
    FXPlayable* first = Play("fx_tests/burst", -1, {2, 3, 0});
    FXPlayable* second = Play("fx_tests/burst");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().GetPosition(), (Vector3{2, 3, 0}));
    const Weak<FXPlayable> firstHandle(first);
    const Weak<FXPlayable> secondHandle(second);

    // Both bursts start in the same frame from the same template, so they finish together; that
    // the second is still out now and gone one step later shows one return a frame.
    ASSERT_TRUE(StepUntil([] { return Live() < 2; }, 2));
    EXPECT_FALSE(firstHandle);
    EXPECT_TRUE(secondHandle);
    Step();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(Live(), 0u);
    // The sparks lived half a second: they were not taken back before they had gone.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FXPlayerTest, ATimeoutEndsTheEmissionAndTheEffectGoesOnceItsLastParticleIsGone) {
    FXPlayable* fountain = Play("fx_tests/fountain", 0.5f);
    FXPlayable* endless = Play("fx_tests/fountain", 0);
    ASSERT_NE(fountain, nullptr);
    const Weak<FXPlayable> handle(fountain);

    // 0.55 seconds is just past the timeout of 0.5, when emission has ended but particles are
    // still alive. At 0.95 seconds the last one is gone and the effect with it.
    StepSeconds(0.55);
    EXPECT_TRUE(handle) << "live particles are not cut";
    StepSeconds(0.4);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Weak<FXPlayable>(endless)) << "a timeout of 0 is none";
}

TEST_F(FXPlayerTest, AStoppedLoopGoesAtOnceUnlessNoParticleHasAppearedYetAndAMovingOneKeepsItsPlace) {
    const Weak<FXPlayable> early(Play("fx_tests/late_loop"));
    early->Stop();
    // Both effects share this one provider, so a single move shows which of them follows it and
    // which does not.
    auto provider = std::make_shared<VectorPositionMovementProvider>(Vector3{1, 1, 0});
    FXPlayable* moving = Player().Play(Asset<Template>("fx_tests/moving"), provider, -1);
    FXPlayable* following = Player().Play(Asset<Template>("fx_tests/fountain"), provider, -1);
    const Weak<FXPlayable> movingHandle(moving);

    // The object is set by hand to a place that the provider never names; if the player still
    // wrote the position, it would end up at (-3, 2, 0).
    moving->Object().SetPosition({5, 5, 0});
    provider->SetPosition({-3, 2, 0});
    StepSeconds(0.3);
    EXPECT_EQ(moving->Object().GetPosition(), (Vector3{5, 5, 0}));
    EXPECT_EQ(following->Object().GetPosition(), (Vector3{-3, 2, 0}));

    moving->Stop();
    Step(2);
    EXPECT_FALSE(movingHandle) << "its sparks still show, but a stopped loop goes";
    StepSeconds(1);
    EXPECT_TRUE(early) << "its emission ended before its first spark, so it waits for one that never comes";
}

TEST_F(FXPlayerTest, HidingTheInterfaceReturnsEveryEffectAndPlaysNothingUntilShownAgain) {
    const Weak<FXPlayable> handle(Play("fx_tests/fountain"));
    Player().OnDevHideUI(true);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Live(), 0u);
    EXPECT_EQ(Play("fx_tests/fountain"), nullptr);

    Player().OnDevHideUI(false);
    // What was returned on hiding does not come back by itself; it takes a new Play.
    EXPECT_EQ(Live(), 0u);
    EXPECT_NE(Play("fx_tests/fountain"), nullptr);
}

TEST_F(FXPlayerTest, EveryAuthoredEffectShowsParticlesAndGoesBack) {
    // One that never showed a particle would stay out of its pool until the level ends.
    const std::vector<std::string> keys = Assets::GetKeys<Template>("fx/player/");
    // Without this an empty folder would pass, as the loop would have nothing to check.
    ASSERT_THAT(keys, Not(IsEmpty()));
    for (const std::string& key : keys) {
        const Weak<FXPlayable> effect(Play(key, 1));
        ASSERT_TRUE(effect) << key;
        // Gives the effect time to show its first particle, since one stopped before that would
        // never go back. A short effect may already have ended by then, hence the check of the
        // handle before Stop.
        StepSeconds(0.5);
        if (effect) {
            effect->Stop();
        }
        EXPECT_TRUE(StepUntil([&] { return !effect; }, 10)) << key;
    }
}

}  // namespace
}  // namespace Game
