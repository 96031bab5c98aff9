/*
 * Plays and stops the effects that map objects show at steps of their work, using a test template
 * placed under a played level. Each effect is looked up by its name in that template, driven
 * through PlayEffect and StopEffect, and judged by its sprite's alpha, its figure's clip or
 * whether its figure is active. The sprite effects react differently to being stopped, so their
 * alphas are compared side by side at the same moments.
 */
#include "engine/animation/figure_renderer.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "fx/decorations/animation_effect_map_entity.h"
#include "fx/decorations/animation_step_effect_entity.h"
#include "fx/decorations/fade_in_effect.h"
#include "fx/decorations/fade_out_effect.h"
#include "fx/decorations/simple_sprite_effect.h"
#include "map/interactables/interactable_signals.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
namespace {

using namespace testing;

class StepEffectsTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        PlayLevel(0);
        _effects = &GetContainer().Instantiate(Asset<Template>("fx_tests/step_effects"), {.Parent = &Level()});
        // One frame passes before a test reads the effects' starting state.
        Step();
    }

    // The name must be that of an object in the template which carries a T, as the result of Find
    // is used directly.
    template <class T>
    T& Effect(const char* name) const {
        return _effects->Find(name)->RequireComponent<T>();
    }
    float Alpha(const char* name) const {
        return _effects->Find(name)->RequireComponentInChildren<SpriteRenderer>().GetAlpha();
    }

    SceneObject* _effects = nullptr;
};

TEST_F(StepEffectsTest, SpritesAppearAndFadeAtTheirStepsAndHideOnlyWhenTold) {
    EXPECT_EQ(Alpha("FadeIn"), 0);
    EXPECT_EQ(Alpha("Simple"), 0);
    EXPECT_EQ(Alpha("FadeOut"), 1);
    Effect<FadeInEffect>("FadeIn").PlayEffect();
    Effect<SimpleSpriteEffect>("Simple").PlayEffect();
    Effect<FadeOutEffect>("FadeOut").PlayEffect();
    StepSeconds(0.45);
    EXPECT_EQ(Alpha("FadeIn"), 0) << "it waits its delay";
    EXPECT_EQ(Alpha("Simple"), 1);
    // This is 1.05 s after the start, with FadeIn partway. It was still at 0 after 0.45 s and is
    // full 1.55 s after a fresh start, so both its delay and its fade fall in that span.
    StepSeconds(0.6);
    EXPECT_THAT(Alpha("FadeIn"), AllOf(Gt(0), Lt(1)));
    EXPECT_EQ(Alpha("FadeOut"), 0);

    // The same call has three outcomes: FadeIn goes back from partway to 0, Simple keeps its
    // sprite, and FadeOut does not bring its sprite back.
    Effect<FadeInEffect>("FadeIn").StopEffect();
    Effect<SimpleSpriteEffect>("Simple").StopEffect();
    Effect<FadeOutEffect>("FadeOut").StopEffect();
    StepSeconds(1);
    EXPECT_EQ(Alpha("FadeIn"), 0) << "the fade ends with the step undone";
    EXPECT_EQ(Alpha("Simple"), 1) << "told to stay";
    EXPECT_EQ(Alpha("FadeOut"), 0) << "gone for good";

    // A stopped fade can be played again and goes through its delay from the beginning.
    Effect<FadeInEffect>("FadeIn").PlayEffect();
    StepSeconds(1.55);
    EXPECT_EQ(Alpha("FadeIn"), 1) << "fully shown after its delay and its time";
}

TEST_F(StepEffectsTest, AFlourishReturnsToItsClipUntilAScriptLoopsItForGood) {
    auto& flourish = Effect<AnimationEffectMapEntity>("Flourish");
    auto& figure = _effects->Find("Flourish")->RequireComponentInChildren<FigureRenderer>();
    flourish.PlayEffect();
    EXPECT_EQ(figure.GetClipName(), "rise");
    // Outlasts the "rise" clip, after which the figure is back on "calm" without a further call.
    StepSeconds(1.8);
    EXPECT_EQ(figure.GetClipName(), "calm");

    Bus().Fire(AnimationLoopSignal{});
    EXPECT_TRUE(flourish.IsLoop());
    EXPECT_TRUE(figure.GetCurrent()->Loop);
    // No frame passes between the two readings, so a difference could only come from PlayEffect
    // itself.
    const float time = figure.GetCurrent()->GetTime();
    flourish.PlayEffect();
    EXPECT_EQ(figure.GetCurrent()->GetTime(), time) << "a step changes nothing once it loops";
}

TEST_F(StepEffectsTest, AStepFigureShowsOnlyFromItsStepToItsUndoing) {
    auto& step = Effect<AnimationStepEffectEntity>("Step");
    SceneObject& figure = *_effects->Find("Step")->Find("Figure");
    EXPECT_FALSE(figure.IsActiveSelf());
    step.PlayEffect();
    // Checked without a step in between: the figure is switched within the call.
    EXPECT_TRUE(figure.IsActiveSelf());
    step.StopEffect();
    EXPECT_FALSE(figure.IsActiveSelf());
}

}  // namespace
}  // namespace Game
