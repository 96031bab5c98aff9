/*
 * Checks the main and interface cameras, their manager, shakes and screen effects by stepping
 * frames and reading the views afterwards. The fixture resolves the cameras and the manager from
 * the container and keeps plain pointers to them. Screen size and effects are read after a Step, a
 * new camera position at once.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "map/cameras/camera_aspect_ratio_calculator.h"
#include "map/cameras/camera_manager.h"
#include "map/cameras/camera_signals.h"
#include "map/cameras/camera_view.h"
#include "map/cameras/image_effect_base.h"
#include "map/cameras/interface_camera.h"
#include "map/cameras/main_camera.h"
#include "tests/app/game_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class CamerasTest : public GameTest {
protected:
    void SetUp() override {
        DiContainer& container = LoadInstallers({"CameraManagerInstaller"});
        _main = &container.Resolve<MainCamera>();
        _hud = &container.Resolve<InterfaceCamera>();
        _manager = &container.Resolve<CameraManager>();
    }

    SceneObject& MainObject() const { return _main->GetView()->Object(); }

    MainCamera* _main = nullptr;
    InterfaceCamera* _hud = nullptr;
    CameraManager* _manager = nullptr;
};

TEST(CameraAspectRatioCalculatorTest, NarrowScreensSeeMoreOfTheMap) {
    // The size is 9 at 4:3 and 8 at 3:2, and stays at those ends for narrower and wider screens.
    // Halfway between them, 1.4166667 gives 8.5.
    const std::vector<std::pair<float, float>> cases{
        {4.0f / 3, 9}, {1, 9}, {1.5f, 8}, {16.0f / 9, 8}, {1.4166667f, 8.5f}};
    for (const auto& [aspect, size] : cases) {
        EXPECT_NEAR(CameraAspectRatioCalculator::GetOrthoSize(aspect), size, 1e-4f) << aspect;
    }
}

TEST_F(CamerasTest, BothCamerasFollowTheScreenAndMoveTogether) {
    Step();
    EXPECT_FLOAT_EQ(_main->GetView()->OrthographicSize, 8);
    EXPECT_FLOAT_EQ(_hud->GetCamera()->OrthographicSize, 8);

    // 800 / 600 is 4:3, the narrow end, so both sizes go to 9.
    Screen::SetSize(800, 600);
    Step();
    EXPECT_FLOAT_EQ(_main->GetView()->OrthographicSize, 9);
    EXPECT_FLOAT_EQ(_hud->GetCamera()->OrthographicSize, 9);

    // A zoom is measured against the template's height, and the manager leaves it alone while the screen stays.
    _main->Zoom(0.5f, 0);
    Step();
    // 0.5 * 8 = 4, although the size was 9 a moment ago; 1.5 * 8 = 12 below uses the same base.
    EXPECT_FLOAT_EQ(_main->GetView()->OrthographicSize, 4);
    _main->Zoom(1.5f, 0.5f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(_main->GetView()->OrthographicSize, 12);

    _manager->SetCameraPosition({0, 24});
    // The move sets X and Y and has to keep the camera's Z.
    EXPECT_EQ(MainObject().GetPosition(), (Vector3{0, 24, MainObject().GetPosition().Z}));
    EXPECT_EQ(_hud->Object().GetPosition().Y, 24);
}

TEST_F(CamerasTest, ASmoothShakeSwaysAboutTheRestingPlaceAndEndsThere) {
    _manager->SetCameraPosition({2, 24});
    const Vector3 rest = MainObject().GetPosition();

    Bus().Fire(CameraSmoothShakedSignal{.Time = 0.6f, .Intensity = 1});
    // The largest distance over all frames is kept, since a single frame could fall just where the
    // sway crosses the resting place.
    float farthest = 0;
    for (int frame = 0; frame < 45; ++frame) {
        Step();
        farthest = std::max(farthest, Distance(MainObject().GetPosition(), rest));
    }
    EXPECT_GT(farthest, 0.01f);
    EXPECT_LT(farthest, 0.5f);
    EXPECT_EQ(MainObject().GetPosition(), rest);
    EXPECT_FLOAT_EQ(MainObject().GetRotation(), 0);
}

TEST_F(CamerasTest, AShakeBlocksOthersForItsWholeTime) {
    Bus().Fire(CameraShakedSignal{.Time = 1});
    StepSeconds(0.5);
    EXPECT_TRUE(_main->IsShaking());
    // Fired halfway through the first shake. Had it been accepted, it would run until 0.5 + 0.6 =
    // 1.1 seconds, but at 1.05 nothing shakes any more, and the camera stays put afterwards, so it
    // was dropped and not queued.
    Bus().Fire(CameraSmoothShakedSignal{.Time = 0.6f, .Intensity = 1});
    StepSeconds(0.55);
    EXPECT_FALSE(_main->IsShaking());
    const Vector3 settled = MainObject().GetPosition();
    Step(2);
    EXPECT_EQ(MainObject().GetPosition(), settled);

    // The block ends with the shake: a new one is taken again.
    Bus().Fire(CameraShakedSignal{.Time = 1});
    EXPECT_TRUE(_main->IsShaking());
}

TEST_F(CamerasTest, OnlyTheLastEffectReachesTheScreen) {
    SceneObject& effects = SceneObject::Create("Effects");
    auto& blur = effects.AddComponent<ImageEffectBase>();
    blur.Shader = Shader::Blur;
    auto& swirl = effects.AddComponent<ImageEffectBase>();
    swirl.Shader = Shader::Swirl;

    // Effects stack in the order they were added: swirl hides blur, and removing swirl brings blur
    // back. With none left, the view's Effect is empty.
    _main->AddEffect(blur);
    _main->AddEffect(swirl);
    Step();
    ASSERT_TRUE(_main->GetView()->Effect.has_value());
    EXPECT_EQ(_main->GetView()->Effect->GetShader(), Shader::Swirl);

    _main->RemoveEffect(swirl);
    Step();
    EXPECT_EQ(_main->GetView()->Effect->GetShader(), Shader::Blur);
    _main->RemoveEffect(blur);
    Step();
    EXPECT_FALSE(_main->GetView()->Effect.has_value());
}

}  // namespace
}  // namespace Game
