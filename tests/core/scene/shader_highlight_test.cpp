/*
 * These tests run the highlight sweep over sprites and UI images below a host and read the values
 * it writes into their materials. The sweep runs as a routine over several frames, so the tests
 * step time forward and compare the material before, during and after it.
 */
#include "core/scene/shader_highlight.h"

#include "engine/assets/assets.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using Testing::GameTest;

// A component with no behaviour of its own, needed because the sweeps are started on a component.
class Host final : public Component {};

class ShaderHighlightTest : public GameTest {
protected:
    // Takes the first sprite key in the project, so the assets must hold at least one sprite.
    Asset<Sprite> AnySprite() const { return Asset<Sprite>(Assets::GetKeys<Sprite>().front()); }

    // Steps in frames of 0.1 seconds, so 0.5 is five frames. It hides any inherited method of this
    // name for the tests here.
    void StepSeconds(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f) {
            StepOneFrameOf(0.1);
        }
    }
};

TEST_F(ShaderHighlightTest, ASpriteSweepCrossesOnceAndSkipsWhatCannotShowIt) {
    Host& host = SceneObject::Create("Reward").AddComponent<Host>();
    SpriteRenderer& shown = SceneObject::Create("Icon", &host.Object()).AddComponent<SpriteRenderer>();
    shown.Sprite = AnySprite();
    // Two renderers should be skipped: this one has no sprite, and the shadow below has one but
    // uses the plain shader.
    SpriteRenderer& bare = SceneObject::Create("Empty", &host.Object()).AddComponent<SpriteRenderer>();
    SpriteRenderer& shadow = SceneObject::Create("Shadow", &host.Object()).AddComponent<SpriteRenderer>();
    shadow.Sprite = AnySprite();
    shadow.Material = Material(Shader::Plain);

    const RoutineHandle sweep = Extensions::AnimateShaderHighlight(host, 2);
    EXPECT_EQ(shown.Material.GetFloat("_HighlightVisibility"), 0);
    StepSeconds(0.5f);
    // Half a second in, the highlight is visible while its position is still below zero.
    EXPECT_GT(shown.Material.GetFloat("_HighlightVisibility"), 1);
    EXPECT_LT(shown.Material.GetFloat("_HighlightU"), 0);
    EXPECT_GT(shown.Material.GetVector("_SpriteBounds").Z, 0);
    // Skipped materials must stay untouched, with no value written even at the start of the sweep.
    EXPECT_TRUE(bare.Material.IsUntouched());
    EXPECT_TRUE(shadow.Material.IsUntouched());

    StepSeconds(1);
    EXPECT_FALSE(sweep.IsRunning());
}

TEST_F(ShaderHighlightTest, AnImageSweepEndsWithTheBandHidden) {
    Host& host = SceneObject::Create("Chest").AddComponent<Host>();
    Image& image = SceneObject::Create("Lid", &host.Object()).AddComponent<Image>();
    image.SetSprite(AnySprite());

    // This call alone already writes the sprite's bounds, before any sweep has started.
    Extensions::UIShaderHighlightInitialize(host);
    EXPECT_GT(image.Material.GetVector("_SpriteBounds").W, 0);
    const RoutineHandle sweep = Extensions::AnimateUIShaderHighlight(host);
    StepSeconds(0.9f);
    EXPECT_GT(image.Material.GetFloat("_HighlightVisibility"), 0.5f);
    // At 0.9 seconds the band is visible; by 2.1 the routine has ended and put the visibility back
    // to 0, so no highlight stays on the image.
    StepSeconds(1.2f);
    EXPECT_FALSE(sweep.IsRunning());
    EXPECT_EQ(image.Material.GetFloat("_HighlightVisibility"), 0);
}

}  // namespace
}  // namespace Game
