/*
 * Checks the timing of moving props by stepping frames and reading their animators, track times,
 * rotations and alpha. One fixture plays level 0 and adds a template of sample props beneath the
 * level, while some of its tests use objects of the level itself; a second fixture plays level 1
 * for its fence. Timed checks sit just before and just after an expected moment, so changing a
 * duration in the props or the level means changing the numbers here. Props with random waits are
 * checked against ranges or counts instead.
 */
#include "engine/animation/figure_renderer.h"
#include "engine/animation/track_entry.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/fish_animator.h"
#include "interactables/components/animation/forward_item_animator.h"
#include "interactables/components/animation/highstriker_highlight_component.h"
#include "interactables/components/animation/nameplate_animator.h"
#include "map/resources/i_resource_manager.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"

namespace Game {
namespace {

using namespace testing;

class AnimatedPropsTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(0);
        _props = &GetContainer().Instantiate(Asset<Template>("fx_tests/animated_props"), {.Parent = &Level()});
        Step();
    }

    // The result of Find is dereferenced at once, so the name must exist in the props template.
    SceneObject& Prop(const char* name) const { return *_props->Find(name); }

    SceneObject* _props = nullptr;
};

TEST_F(AnimatedPropsTest, ANameplateFirstSwingsBetweenItsTimeoutAndTwiceThatAndThenAfterTimeoutAndSwing) {
    const auto& plate = Prop("Nameplate").RequireComponent<NameplateAnimator>();
    double first = 0;
    // The cap of 10 s lies beyond the latest allowed swing at 8 s, so a plate that stays still
    // leaves the loop and fails the range check.
    while (!plate.IsAnimated() && first < 10) {
        Step();
        first += FrameSeconds;
    }
    EXPECT_THAT(first, AllOf(Ge(4 - FrameSeconds), Le(8 + FrameSeconds)));
    ASSERT_TRUE(StepUntil([&] { return !plate.IsAnimated(); }, 2));
    // The swing lasts 1.1 s, so the next comes 4 + 1.1 s later.
    StepSeconds(5);
    // Counted from the end of the first swing, 5 s falls 0.1 s short of the next one and 5.2 s
    // lies 0.1 s past it.
    EXPECT_FALSE(plate.IsAnimated());
    StepSeconds(0.2);
    EXPECT_TRUE(plate.IsAnimated());
}

TEST_F(AnimatedPropsTest, FishOfTwoPondsLeapAtTheirOwnMomentsAndDiveBack) {
    const auto& fishA = Prop("PondA").RequireComponentInChildren<FishAnimator>();
    const auto& fishB = Prop("PondB").RequireComponentInChildren<FishAnimator>();
    int together = 0;
    int leaps = 0;
    bool wasJumping = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        together += fishA.IsJumping() && fishB.IsJumping() ? 1 : 0;
        // Only the change from resting to jumping counts, so a leap that spans many frames adds
        // one.
        leaps += fishA.IsJumping() && !wasJumping ? 1 : 0;
        wasJumping = fishA.IsJumping();
        // Exactly one of the two is active on every frame: the ripples stand in for the fish while
        // it is out of sight.
        EXPECT_NE(Prop("PondA").Find("Fish")->IsActiveSelf(), Prop("PondA").Find("Ripples")->IsActiveSelf());
    }
    EXPECT_GE(leaps, 3);
    // Chance overlaps are allowed, but in fewer than 360 of the 3600 frames.
    EXPECT_LT(together, 60 * 60 / 10) << "they do not leap in step";
}

TEST_F(AnimatedPropsTest, AHighstrikerGlowStartsOverInvisibleWhenEnabledAgain) {
    auto& glow = Prop("Highstriker").RequireComponent<HighstrikerHighlightComponent>();
    const auto& sprite = Prop("Highstriker").RequireComponent<SpriteRenderer>();
    StepSeconds(0.3);
    EXPECT_GT(sprite.GetAlpha(), 0);
    // No frame passes between these calls and their checks: disabling must clear the alpha at
    // once, and enabling must not bring the earlier alpha back.
    glow.SetEnabled(false);
    EXPECT_EQ(sprite.GetAlpha(), 0);
    glow.SetEnabled(true);
    EXPECT_EQ(sprite.GetAlpha(), 0);
    StepSeconds(0.3);
    EXPECT_GT(sprite.GetAlpha(), 0);
}

TEST_F(AnimatedPropsTest, TheKitchenSmokeFollowsTheFoodInStockAndStartsOverOnEveryChange) {
    auto& smoke = Prop("Smoke").RequireComponent<FigureRenderer>();
    auto& stock = Get<IResourceManager>();
    const int food = stock.GetResourceCount(EResourceType::Food);
    // The level may start with food, so the stock is emptied first; with none there is nothing to
    // pop.
    if (food > 0) {
        stock.Pop({{food, EResourceType::Food}});
    }
    EXPECT_EQ(smoke.GetClipName(), "idle");
    stock.Push({{2, EResourceType::Food}});
    EXPECT_EQ(smoke.GetClipName(), "cooking");
    StepSeconds(0.5);
    // The clip is already cooking and half a second in, so a track time below 0.1 s shows that
    // this push restarted it.
    stock.Push({{1, EResourceType::Food}});
    EXPECT_LT(smoke.GetCurrent()->GetTime(), 0.1f) << "set anew on each change";
    // The two pushes added 2 + 1 = 3, so this takes the last food and the smoke goes idle.
    stock.Pop({{3, EResourceType::Food}});
    EXPECT_EQ(smoke.GetClipName(), "idle");
}

TEST_F(AnimatedPropsTest, APropRocksToItsLeanAndBackShortOfUpright) {
    const SceneObject& rocking = Prop("Rocking");
    StepSeconds(1);
    EXPECT_NEAR(rocking.GetLocalRotation(), -6, 0.2);
    // At about 1 s the prop is at its full lean of -6 degrees; at about 1.9 s it is nearly back,
    // between -2 and -1, and has not reached 0.
    StepSeconds(0.9);
    EXPECT_THAT(rocking.GetLocalRotation(), AllOf(Ge(-2), Le(-1))) << "it rocks back to just short of upright";
}

class SecondLevelPropsTest : public Testing::LevelTest {
protected:
    void SetUp() override { PlayLevel(1); }
};

TEST_F(SecondLevelPropsTest, TheBrokenFenceJoltsForHalfASecondBetweenPausesOfThree) {
    const SceneObject& fence = *Object("fence").Find("Work")->Find("Body");
    float widest = 0;
    // Seven seconds hold two periods of 1.2 + 0.5 + 1.8 = 3.5 s. The still end of one and the
    // still start of the next make up the pause of 1.8 + 1.2 = 3 s.
    int moving = 0;
    // A period is 1.2 s still, a jolt of 0.5 s and 1.8 s still: two of them in 7 s.
    const int frames = static_cast<int>(7 / FrameSeconds);
    for (int frame = 0; frame < frames; ++frame) {
        Step();
        widest = std::max(widest, std::abs(fence.GetLocalRotation()));
        // Frames with a rotation other than 0 are counted and turned into seconds: two jolts give
        // about 1 s, and the range leaves 0.2 s either way for frames at the edges or passing
        // through upright.
        moving += fence.GetLocalRotation() != 0 ? 1 : 0;
    }
    EXPECT_GT(widest, 1);
    EXPECT_THAT(moving * FrameSeconds, AllOf(Ge(0.8), Le(1.2))) << "two jolts of half a second";
}

TEST_F(AnimatedPropsTest, AForwardItemWaitsFrozenUntilItsObjectTurnsWorkableAndThenPlaysOnce) {
    const SceneObject& storehouse = Object("storehouse");
    const auto& glow = storehouse.RequireComponentInChildren<ForwardItemAnimator>();
    auto& figure = storehouse.RequireComponentInChildren<FigureRenderer>();
    StepSeconds(2);
    EXPECT_FALSE(glow.IsAnimated()) << "the stump still blocks the lane";
    // Waiting means a track held at StartTime with a time scale of 0, so two seconds of stepping
    // leave its time unchanged.
    EXPECT_FLOAT_EQ(figure.GetCurrent(0)->GetTime(), ForwardItemAnimator::StartTime);
    EXPECT_EQ(figure.GetCurrent(0)->TimeScale, 0);

    Tap("stump");
    // Clearing the stump takes play time after the tap, so the test waits up to 30 s for the glow
    // instead of a fixed time.
    ASSERT_TRUE(StepUntil([&] { return glow.IsAnimated(); }, 30)) << "the cleared lane opens the storehouse";
    EXPECT_TRUE(glow.IsAvailable());
    ASSERT_TRUE(StepUntil([&] { return !glow.IsAnimated(); }, 2));
    EXPECT_EQ(figure.GetCurrent(0)->TimeScale, 0) << "frozen on its first frame again";
    StepSeconds(5);
    EXPECT_FALSE(glow.IsAnimated()) << "without a timeout it plays only when its object turns available";
}

TEST_F(AnimatedPropsTest, TheCottageSmokesFromItsNewChimneyAsItsLarderAllows) {
    auto& stock = Get<IResourceManager>();
    // The build needs resources, so both kinds are stocked before the tap.
    stock.Push({{10, EResourceType::Wood}, {10, EResourceType::Food}});
    // The chimney is looked up before the build, while it is not yet showing, and the same object
    // is then watched until it becomes active.
    SceneObject& chimney = *Object("cottage").Find("Chimney");
    Tap("cottage");
    ASSERT_TRUE(StepUntil([&] { return chimney.IsActiveInHierarchy(); }, 30)) << "the cottage is built up";
    auto& smoke = chimney.Find("Smoke")->RequireComponent<FigureRenderer>();
    // Whatever the build has spent, this leaves at least one food in stock, which the cooking clip
    // depends on.
    stock.Push({{1, EResourceType::Food}});
    EXPECT_EQ(smoke.GetClipName(), "cooking");
    StepSeconds(2.5);
    const Testing::Screenshot puffs("cottage_chimney_smoke");
    // The count is read at this moment because the build may have changed it; popping exactly that
    // much empties the larder. The picture is taken first, while the smoke still puffs.
    stock.Pop({{stock.GetResourceCount(EResourceType::Food), EResourceType::Food}});
    EXPECT_EQ(smoke.GetClipName(), "idle");
}

}  // namespace
}  // namespace Game
