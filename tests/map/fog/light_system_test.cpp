/*
 * Loads small levels through the fog's own installer and checks which points count as lit, which
 * texture the cover takes and how the mask camera follows the main one. LoadLevel reads the
 * settings into the installer, places a main camera and then runs Fill, so a test has to assign
 * Fill before it calls LoadLevel. Circles can still be opened afterwards, through the references
 * that Vision returns.
 */
#include "map/fog/light_system.h"

#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/textures/render_target.h"
#include "map/fog/smoke_level_settings.h"
#include "map/fog/vision_component.h"
#include "map/view/view_signals.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

using namespace testing;

class LightSystemTest : public Testing::GameTest {
protected:
    void SetUp() override { LoadInstallers({}); }

    /// A level with a main camera, the fog's installer with these settings, and whatever `Fill` adds.
    LightSystem& LoadLevel(std::string_view settings = "{}") {
        Testing::LoadLevelScene({"LightSystemInstaller"}, [&](SceneObject& root) {
            // The settings go to the last installer on the root, so the named installer has to be
            // there, and last, by the time this callback runs.
            ReadJson(*root.GetComponents<Installer>().back(), Json::Parse(settings));
            SceneObject& camera = SceneObject::CreateDormant("Camera", &root);
            camera.SetTag("MainCamera");
            camera.SetPosition({1, 2, 0});
            camera.AddComponent<Camera>().OrthographicSize = 6;
            if (Fill) {
                Fill(root);
            }
        });
        return Get<LightSystem>();
    }

    // Adds one circle of light. The reference outlives the loading, which lets a test open a
    // circle that began with activeOnStart false.
    static VisionComponent& Vision(SceneObject& root, Vector3 position, float radius, bool activeOnStart) {
        SceneObject& object = SceneObject::CreateDormant("Vision", &root);
        object.SetPosition(position);
        auto& vision = object.AddComponent<VisionComponent>();
        vision.Radius = radius;
        vision.ActiveOnStart = activeOnStart;
        return vision;
    }

    std::function<void(SceneObject& root)> Fill;
};

TEST_F(LightSystemTest, ALevelWithoutCirclesIsLitEverywhereAndDrawsNoCover) {
    const LightSystem& fog = LoadLevel();

    EXPECT_TRUE(fog.IsPointLighted({100, -40}));
    EXPECT_EQ(fog.GetRenderCamera(), nullptr);
    EXPECT_EQ(Scenes::Find("RenderOverlayLightSprite"), nullptr);
}

// The edge itself is dark: with radius 2 around the origin, x 1.9 is lit and x 2 is not. The point
// at 10.5 lies 0.5 from the second centre, well within its radius of 1, yet stays dark until that
// object is active.
TEST_F(LightSystemTest, OnlyPointsStrictlyInsideACircleAreLitAndACircleOpenedInPlayAnnouncesItself) {
    VisionComponent* later = nullptr;
    Fill = [&](SceneObject& root) {
        Vision(root, {0, 0}, 2, true);
        later = &Vision(root, {10, 0}, 1, false);
    };
    const LightSystem& fog = LoadLevel();
    // Recording begins after the load, so the one update counted below comes from opening the
    // circle.
    const auto& updates = Record<LightSystemUpdated>();

    EXPECT_TRUE(fog.IsPointLighted({1.9f, 0}));
    EXPECT_FALSE(fog.IsPointLighted({2, 0}));
    EXPECT_FALSE(fog.IsPointLighted({10.5f, 0}));
    EXPECT_FALSE(later->Object().IsActiveSelf());

    later->Object().SetActive(true);
    EXPECT_TRUE(fog.IsPointLighted({10.5f, 0}));
    EXPECT_EQ(updates.size(), 1);
}

TEST_F(LightSystemTest, TheCoverFallsBackToTheNightWhenTheLevelNamesACoverThatIsNotListed) {
    Fill = [&](SceneObject& root) {
        SceneObject& settings = SceneObject::CreateDormant("Smoke", &root);
        settings.AddComponent<SmokeLevelSettings>().LevelSmokeType = ESmokeType::MayaSmoke;
        Vision(root, {0, 0}, 2, true);
    };
    // The fallback goes by tag and not by place in the list: MayaSmoke has no entry, and the
    // second entry wins over the first.
    const LightSystem& fog = LoadLevel(
        R"({"SmokeTypes": [{"Tag": "Smoke", "Texture": "ui/card"}, {"Tag": "NightBackground", "Texture": "scenery/bush"}]})");

    EXPECT_EQ(fog.GetTargetTexture(), Asset<Sprite>("scenery/bush"));
}

TEST_F(LightSystemTest, TheCoverIsCutByAMaskThatALightLayerCameraDrawsAndThatFollowsTheView) {
    Fill = [&](SceneObject& root) {
        SceneObject& smoke = SceneObject::CreateDormant("Marker", &root);
        smoke.SetTag("Smoke");
        Vision(root, {0, 0}, 2, true);
    };
    LightSystem& fog = LoadLevel(
        R"({"LayerName": 9, "SmokeTypes": [{"Tag": "Smoke", "Texture": "ui/card"}, {"Tag": "NightBackground", "Texture": "scenery/bush"}]})");

    const Camera& mask = *fog.GetRenderCamera();
    const SpriteRenderer& cover = *fog.GetOverlay();
    EXPECT_EQ(fog.GetTargetTexture(), Asset<Sprite>("ui/card"));
    EXPECT_EQ(mask.LayerMask, 1u << 9);
    // One more than the size of 6 that LoadLevel gives the main camera.
    EXPECT_EQ(mask.OrthographicSize, 7);
    EXPECT_EQ(mask.Target->Width, Screen::Width() / 4);
    EXPECT_EQ(cover.Material.GetShader(), Shader::FogMask);
    EXPECT_EQ(cover.Material.GetTexture("_MaskTex"), mask.Target.get());

    // Kept for its address only, since the step below replaces the target and the old one may be
    // gone.
    const RenderTarget* before = mask.Target.get();
    Scenes::FindWithTag("MainCamera")->SetPosition({4, 2, 0});
    Step();
    EXPECT_NE(mask.Target.get(), before);
    // The new target has to be handed to the material again, or the cover would still be cut by
    // the old one.
    EXPECT_EQ(cover.Material.GetTexture("_MaskTex"), mask.Target.get());
    EXPECT_EQ(mask.Object().GetPosition().X, 4);
}

}  // namespace
}  // namespace Game
