/*
 * Plays the first level at three screen sizes and checks that no object is cut off and that the
 * ground reaches all four corners. Objects are measured by projecting their renderers' bounds
 * through the main camera, the ground by reading pixels of a screenshot. The size has to be set
 * before the restart, and the level is played after it.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"
#include "map/cameras/i_main_camera.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"

namespace Game {
namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Renderer;
using Engine::SceneObject;
using Engine::Vector2;

struct ScreenShape {
    // Becomes part of the test's name and of the screenshot's, so it is written "4to3", without
    // signs that a test name may not hold.
    const char* Name;
    int Width;
    int Height;
};

/// The first level on the narrowest, the usual and the widest screens that the game is made for.
class LevelFramingTest : public Testing::LevelTest, public testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override {
        Options.ScreenWidth = GetParam().Width;
        Options.ScreenHeight = GetParam().Height;
        Restart();
        PlayLevel(0);
    }

    /// Where all that the object shows lies on the screen, in pixels.
    static Rect ShownOnScreen(const SceneObject& object) {
        const Engine::Camera& camera = *Get<IMainCamera>().GetView();
        const Vector2 at = camera.WorldToScreen(object.GetPosition());
        // Starting from the object's own position gives a rectangle even for an object without
        // renderers, which is then judged by that point alone.
        Rect shown{at, at};
        for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
            const Rect bounds = renderer->GetBounds();
            // The rectangle grows to hold both projected corners, so it does not matter which of
            // them is the upper one on the screen.
            shown = shown.Including(camera.WorldToScreen({bounds.Min.X, bounds.Min.Y, 0}))
                        .Including(camera.WorldToScreen({bounds.Max.X, bounds.Max.Y, 0}));
        }
        return shown;
    }
};

TEST_P(LevelFramingTest, EveryObjectIsWhollyOnTheScreenAndTheMeadowFillsIt) {
    const Rect screen{{0, 0}, {static_cast<float>(GetParam().Width), static_cast<float>(GetParam().Height)}};
    for (const SceneObject* object : Level().Find("Objects")->GetChildren()) {
        const Rect shown = ShownOnScreen(*object);
        EXPECT_TRUE(screen.Contains(shown.Min) && screen.Contains(shown.Max))
            << object->GetName() << " is cut off: " << shown.Min.X << ", " << shown.Min.Y << " to " << shown.Max.X
            << ", " << shown.Max.Y;
    }
    // Beyond the landscape's ground the screen stays black.
    const Testing::Screenshot shot(std::string("level_0_framing_") + GetParam().Name);
    // The last pixel lies one before the size: on a 1280 by 720 screen it is at 1279, 719.
    const Vector2 corner = screen.Max - Vector2{1, 1};
    for (const Vector2 point : {Vector2{0, 0}, Vector2{corner.X, 0}, Vector2{0, corner.Y}, corner}) {
        const Color color = shot.At(point);
        // Black adds up to 0, so a sum of the three channels above 0.3 tells that something was
        // drawn there.
        EXPECT_GT(color.R + color.G + color.B, 0.3f) << "no ground at " << point.X << ", " << point.Y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelFramingTest,
                         testing::Values(ScreenShape{"4to3", 1024, 768}, ScreenShape{"16to9", 1280, 720},
                                         ScreenShape{"21to9", 2560, 1080}),
                         [](const testing::TestParamInfo<ScreenShape>& info) { return info.param.Name; });

}  // namespace
}  // namespace Game
