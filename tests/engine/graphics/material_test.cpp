/*
 * Draws boxes with materials read from JSON text and compares single pixels of screenshots with
 * colours worked out by hand. The fixture's view shows one world unit a pixel on a 200 x 100
 * screen, so a point names both a place in the scene and a pixel. Each change to a material needs
 * a new `Screenshot`, and the statistics read after it tell of the frame it drew.
 */
#include "engine/graphics/material_codec.h"
#include "tests/engine/graphics/drawing_test.h"

namespace Testing {
namespace {

class MaterialTest : public DrawingTest {
protected:
    static Material Read(std::string_view json) { return FromJson<Material>(Json::Parse(json), Strictness::Strict); }
};

TEST_F(MaterialTest, RefusesAPropertyThatTheShaderLacks) {
    // Strict reading turns a property of another shader into an error, rather than dropping it
    // silently.
    EXPECT_THROW(Read("{Shader: 'Plain', _Flash: 1}"), FieldError);
    const Material blur = Read("{Shader: 'Blur', _Size: 3}");
    EXPECT_EQ(FromJson<Material>(ToJson(blur)), blur);
}

TEST_F(MaterialTest, EachDrawsAsItsPropertiesSay) {
    struct Case {
        const char* Material;
        Vector2 Point;
        Color Expected;
    };
    // Green lies over blue, so an alpha of 0.5 gives {0, 0.5, 0.5}, a flash of 0.5 goes halfway to
    // white, and adding gives {0, 1, 1}. The wipe's centre is {0.25 * 200, 0.75 * 100} = {50, 75}
    // and its radius 20, as 0.1 of the width and 0.2 of the height: x = 67 is 17 away and open, x
    // = 73 is 23 away and covered. `_Hole1` holds two x, then two y, so its holes lie around {20,
    // 20} and {160, 70}.
    const Case cases[] = {
        {"{_Color: [1, 1, 1, 0.5]}", {50, 50}, {0, 0.5, 0.5}},
        {"{_Flash: 0.5}", {50, 50}, {0.5, 1, 0.5}},
        {"{_EnableFogColor: 1, _Color: [1, 0, 0, 0.5]}", {50, 50}, {0.5, 0.5, 0}},
        {"{_HighlightVisibility: 1, _HighlightV: 0}", {100, 50}, {1, 0.98, 0.88}},
        {"{_HighlightVisibility: 1, _HighlightV: 0.5}", {100, 50}, Green},
        {"'Additive'", {50, 50}, {0, 1, 1}},
        {"{Shader: 'Sway', _Skew: 45}", {20, 95}, Blue},
        {"{Shader: 'Sway', _Skew: 45}", {20, 50}, Green},
        {"{Shader: 'CircleWipe', _Position: [0.25, 0.75, 0.1, 0.2]}", {67, 75}, Blue},
        {"{Shader: 'CircleWipe', _Position: [0.25, 0.75, 0.1, 0.2]}", {73, 75}, Green},
        // The band of light shares its program with the wipe, and takes nothing of it.
        {"{_HighlightVisibility: 1, _HighlightV: 0.5}", {67, 75}, Green},
        {"{Shader: 'CircleWipe', _Position: [0.5, 0.5, 0, 0]}", {100, 50}, Green},
        {"{Shader: 'Holes', _Hole1: [0.1, 0.8, 0.2, 0.7], _Width: 0.1, _Height: 0.1}", {20, 20}, Blue},
        {"{Shader: 'Holes', _Hole1: [0.1, 0.8, 0.2, 0.7], _Width: 0.1, _Height: 0.1}", {160, 70}, Blue},
        {"{Shader: 'Holes', _Alpha: 0.4}", {100, 50}, {0, 0.4, 0.6}},
        {"'FogMask'", {100, 50}, Green},
    };
    View.Background = Blue;
    SpriteRenderer& box = AddBox(Everywhere, Green);
    // One box wears the materials in turn, so the order counts: a highlight follows the wipes at
    // {67, 75}, where a leftover hole would show blue.
    for (const Case& each : cases) {
        box.Material = Read(each.Material);
        EXPECT_TRUE(Screenshot().Shows(each.Point, each.Expected)) << each.Material;
    }
}

TEST_F(MaterialTest, TintFlashSwayAndAddedLightShareOneDrawCall) {
    for (const char* material : {"{_Flash: 0.5}", "'Additive'", "{Shader: 'Sway', _Skew: 2}", "{_Color: '#f00'}"}) {
        AddBox(Everywhere, Green).Material = Read(material);
    }
    // The last box is on top and opaque: green tinted with red leaves nothing in any channel.
    EXPECT_TRUE(Screenshot().Shows({100, 50}, Black));
    EXPECT_EQ(Rendering::GetStatistics().DrawCalls, 1);
}

TEST_F(MaterialTest, BlurSwirlAndBrightnessWorkOnWhatLiesBehind) {
    AddBox({{0, 0}, {100, 100}}, Red);
    SpriteRenderer& lens = AddBox({{50, 0}, {150, 100}}, White);
    lens.Material = Read("{Shader: 'Blur', _Size: 5}");
    const Screenshot blurred;
    // Red ends at x = 100, so only blurring can bring some of it to x = 101; x = 60 is too far
    // from the edge to change.
    EXPECT_TRUE(blurred.Shows({101, 50}, {0.25, 0, 0}, 0.15));
    EXPECT_TRUE(blurred.Shows({60, 50}, Red));

    lens.Material = Read("{Shader: 'Swirl', _Power: 0.5}");
    const Screenshot swirled;
    // Without the swirl x = 108 would be black. Near the lens's rim, at x = 146, the picture stays
    // as it was.
    EXPECT_TRUE(swirled.Shows({108, 50}, Red));
    EXPECT_TRUE(swirled.Shows({146, 50}, Black));

    View.Effect = Read("{Shader: 'Brightness', _Brightness: 0.5}");
    // The effect belongs to the camera, so it halves the red at x = 10 too, which the lens does
    // not cover.
    EXPECT_TRUE(Screenshot().Shows({10, 50}, {0.5, 0, 0}));
}

TEST_F(MaterialTest, TheCopyBehindAnEffectGoesSomeFramesAfterTheEffectAndComesBackWithIt) {
    AddBox({{0, 0}, {100, 100}}, Red);
    SpriteRenderer& lens = AddBox({{50, 0}, {150, 100}}, White);
    for (const char* effect : {"{Shader: 'Blur', _Size: 5}", "{Shader: 'Swirl', _Power: 0.5}"}) {
        SCOPED_TRACE(effect);
        lens.Material = Read(effect);
        lens.Object().SetActive(true);
        const Screenshot shown;
        EXPECT_GT(Rendering::GetStatistics().CopyBytes, 0);

        lens.Object().SetActive(false);
        int frames = 0;
        // Each screenshot draws one more frame without the effect. The bound of 100 ends the loop
        // even if the copy is never let go, and the check of `CopyBytes` below then fails.
        for (; frames < 100 && Rendering::GetStatistics().CopyBytes > 0; ++frames) {
            EXPECT_TRUE(Screenshot().Shows({120, 50}, Black));
        }
        // Kept over a few frames, so that an effect shown now and then does not make its copy anew each time.
        EXPECT_GT(frames, 5);
        EXPECT_EQ(Rendering::GetStatistics().CopyBytes, 0);

        lens.Object().SetActive(true);
        EXPECT_TRUE(Screenshot().Shows({60, 50}, shown.At({60, 50})));
    }
}

TEST_F(MaterialTest, FogOpensWhereAnotherCameraSeesLight) {
    View.Background = Blue;
    Camera& lightCamera = AddLightCamera(100, 50);
    // Set after `AddLightCamera`, which copies the view's size of 50. This camera now sees x from
    // -60 to 260 and y from -30 to 130, so the mask must be looked up by its view: merely
    // stretched over the screen, the light would lie at x 43.75 to 62.5 and miss {16, 84}.
    lightCamera.OrthographicSize = 80;
    AddLight({{10, 60}, {40, 90}});
    AddFog(Everywhere, lightCamera);
    const Screenshot shot;
    EXPECT_TRUE(shot.Shows({16, 84}, Blue));
    EXPECT_TRUE(shot.Shows({46, 75}, Green));
    // The light's centre mirrored top to bottom, which would be open if the mask were read upside
    // down.
    EXPECT_TRUE(shot.Shows({25, 25}, Green));
}

}  // namespace
}  // namespace Testing
