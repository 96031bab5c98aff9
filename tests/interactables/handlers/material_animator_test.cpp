/*
 * Drives the material animator over two renderers, one with its default material and one switched
 * to the plain shader, and reads the outcome from the material properties. Time is stepped by
 * hand, so each check depends on how far an effect has played by then.
 */
#include "interactables/framework/handlers/material_animator.h"

#include <gtest/gtest.h>

#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

class MaterialAnimatorTest : public Testing::EngineTest {
protected:
    MaterialAnimatorTest()
        : _lit(SceneObject::Create("Cottage").AddComponent<SpriteRenderer>()),
          _shadow(SceneObject::Create("Shadow").AddComponent<SpriteRenderer>()) {
        // Set before the animator is built, so that it meets this renderer without a flash from
        // the start.
        _shadow.Material = Material(Shader::Plain);
        _animator = std::make_unique<MaterialAnimator>(std::vector<Renderer*>{&_lit, &_shadow});
    }

    float Lit(std::string_view property) const { return _lit.Material.GetFloat(property); }

    SpriteRenderer& _lit;
    SpriteRenderer& _shadow;
    std::unique_ptr<MaterialAnimator> _animator;
};

TEST_F(MaterialAnimatorTest, ARendererWithoutAFlashIsNeverTouched) {
    _animator->SetAlpha(0.5f);
    _animator->PunchFlash();
    StepSeconds(0.1);

    EXPECT_EQ(_lit.Material.GetColor(MaterialAnimator::Tint).A, 0.5f);
    EXPECT_GT(Lit(MaterialAnimator::Flash), 0);
    EXPECT_TRUE(_shadow.Material.IsUntouched());
}

TEST_F(MaterialAnimatorTest, AnEffectLeavesOutARendererThatPlaysOne) {
    _animator->PunchHighlight();
    StepSeconds(0.5);
    // Both calls come half a second into the first highlight and must be dropped. At 1.1 seconds
    // that highlight is over, so a value above zero would mean that a late call had started.
    _animator->PunchHighlight();
    _animator->StartFlashing();
    StepSeconds(0.6);
    EXPECT_EQ(Lit(MaterialAnimator::HighlightVisibility), 0);
    EXPECT_EQ(Lit(MaterialAnimator::Flash), 0);

    _animator->StartFlashing();
    StepSeconds(0.3);
    _animator->PunchHighlight();
    StepSeconds(0.2);
    EXPECT_GT(Lit(MaterialAnimator::Flash), 0);
    EXPECT_EQ(Lit(MaterialAnimator::HighlightVisibility), 0);

    // Stopping clears the flash without a step of time and frees the renderer, so the next
    // highlight is accepted.
    _animator->StopFlashing();
    EXPECT_EQ(Lit(MaterialAnimator::Flash), 0);
    _animator->PunchHighlight();
    StepSeconds(0.25);
    EXPECT_GT(Lit(MaterialAnimator::HighlightVisibility), 0);
}

}  // namespace
}  // namespace Game
