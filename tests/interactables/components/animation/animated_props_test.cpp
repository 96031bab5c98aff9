#include "engine/animation/figure_renderer.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/components/animation/fish_animator.h"
#include "interactables/components/animation/highstriker_highlight_component.h"
#include "interactables/components/animation/nameplate_animator.h"
#include "map/resources/i_resource_manager.h"
#include "tests/level/authoring/level_test.h"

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

    SceneObject& Prop(const char* name) const { return *_props->Find(name); }

    SceneObject* _props = nullptr;
};

TEST_F(AnimatedPropsTest, ANameplateFirstSwingsBetweenItsTimeoutAndTwiceThatAndThenAfterTimeoutAndSwing) {
    const auto& plate = Prop("Nameplate").RequireComponent<NameplateAnimator>();
    double first = 0;
    while (!plate.IsAnimated() && first < 10) {
        Step();
        first += FrameSeconds;
    }
    EXPECT_THAT(first, AllOf(Ge(4 - FrameSeconds), Le(8 + FrameSeconds)));
    ASSERT_TRUE(StepUntil([&] { return !plate.IsAnimated(); }, 2));
    // The swing lasts 1.1 s, so the next comes 4 + 1.1 s later.
    StepSeconds(5);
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
        leaps += fishA.IsJumping() && !wasJumping ? 1 : 0;
        wasJumping = fishA.IsJumping();
        EXPECT_NE(Prop("PondA").Find("Fish")->IsActiveSelf(), Prop("PondA").Find("Ripples")->IsActiveSelf());
    }
    EXPECT_GE(leaps, 3);
    EXPECT_LT(together, 60 * 60 / 10) << "they do not leap in step";
}

TEST_F(AnimatedPropsTest, AHighstrikerGlowStartsOverInvisibleWhenEnabledAgain) {
    auto& glow = Prop("Highstriker").RequireComponent<HighstrikerHighlightComponent>();
    const auto& sprite = Prop("Highstriker").RequireComponent<SpriteRenderer>();
    StepSeconds(0.3);
    EXPECT_GT(sprite.GetAlpha(), 0);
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
    if (food > 0) {
        stock.Pop({{food, EResourceType::Food}});
    }
    EXPECT_EQ(smoke.GetClipName(), "idle");
    stock.Push({{2, EResourceType::Food}});
    EXPECT_EQ(smoke.GetClipName(), "cooking");
    StepSeconds(0.5);
    stock.Push({{1, EResourceType::Food}});
    EXPECT_LT(smoke.GetCurrent()->GetTime(), 0.1f) << "set anew on each change";
    stock.Pop({{3, EResourceType::Food}});
    EXPECT_EQ(smoke.GetClipName(), "idle");
}

}  // namespace
}  // namespace Game
