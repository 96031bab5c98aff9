/*
 * Checks redrawing in part, first as plain arithmetic and then in pixels. The finder tests compare
 * two lists of shape looks and expect the rectangles in which the pictures may differ. The fixture
 * then keeps a surface in place of a window: a test changes the scene, steps it, draws the window
 * frame, and compares the pixels with a whole picture captured anew. The statistics belong to the
 * latest picture, so they are read after the window frame and before the capture that checks it.
 */
#include "engine/graphics/batching/damage.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/data/format.h"
#include "engine/graphics/gl/gl_surface.h"
#include "engine/graphics/gl/gl_textures.h"
#include "engine/graphics/material.h"
#include "engine/graphics/textures/texture.h"
#include "tests/engine/graphics/drawing_test.h"

namespace Testing {
namespace {

constexpr Vector2 ScreenSize{1280, 720};
constexpr Vector2 SurfaceSize{200, 100};

// Two shapes count as alike when look and bounds agree, so a case changes a shape by giving it
// another number. `isRepainted` marks one whose look is the same but whose texture was written.
ShapeLook Shape(std::uint64_t look, const Rect& bounds, bool isRepainted = false) {
    return {.Bounds = bounds, .Look = look, .IsRepainted = isRepainted};
}

/// With the pixel that the finder adds around each shape's bounds.
Rect Widened(const Rect& bounds) {
    return {bounds.Min - Vector2{1, 1}, bounds.Max + Vector2{1, 1}};
}

TEST(DamageFinderTest, DamagesTheBoundsOfEveryShapeThatIsNotInBothPicturesInTheSameOrder) {
    const Rect left{{100, 100}, {200, 200}};
    const Rect middle{{600, 300}, {700, 400}};
    const Rect right{{1100, 600}, {1200, 700}};
    const std::vector<ShapeLook> drawn = {Shape(1, left), Shape(2, middle), Shape(3, right)};
    struct Case {
        const char* Name;
        std::vector<ShapeLook> Next;
        std::vector<Rect> Expected;
    };
    // Swapping two shapes damages only one, as the other two still stand in the old order. The
    // shape moved by 3 gives 1099 to 1201 and 1102 to 1204 across, which join into 1099 to 1204.
    // Overlap alone does not join: the shape partly off the screen starts at 1190.5 - 1 = 1189.5,
    // rounded down to 1189, and stays apart from the old area, which ends at 1201.
    const Case cases[] = {
        {"alike", drawn, {}},
        {"one changed", {Shape(1, left), Shape(4, middle), Shape(3, right)}, {Widened(middle)}},
        {"one gone", {Shape(1, left), Shape(3, right)}, {Widened(middle)}},
        {"one new at the end", {Shape(1, left), Shape(2, middle), Shape(3, right), Shape(4, left)}, {Widened(left)}},
        {"two swapped", {Shape(2, middle), Shape(1, left), Shape(3, right)}, {Widened(left)}},
        {"a texture written", {Shape(1, left), Shape(2, middle, true), Shape(3, right)}, {Widened(middle)}},
        {"moved far",
         {Shape(1, left), Shape(2, middle), Shape(5, {{1100, 100}, {1200, 200}})},
         {Widened(right), Widened({{1100, 100}, {1200, 200}})}},
        {"moved a little, which makes one area",
         {Shape(1, left), Shape(2, middle), Shape(6, {{1103, 600}, {1203, 700}})},
         {Widened({{1100, 600}, {1203, 700}})}},
        {"partly off the screen, in whole pixels",
         {Shape(1, left), Shape(2, middle), Shape(7, {{1190.5f, 650}, {1300, 800}})},
         {Widened(right), {{1189, 649}, ScreenSize}}},
        {"wholly off the screen",
         {Shape(1, left), Shape(2, middle), Shape(3, right), Shape(8, {{1300, 0}, {1310, 10}})},
         {}},
    };
    // One finder serves all the cases, so anything it carried over from one call to the next would
    // show as a wrong area.
    DamageFinder finder;
    for (const Case& each : cases) {
        EXPECT_THAT(finder.Find(drawn, each.Next, ScreenSize), testing::UnorderedElementsAreArray(each.Expected))
            << each.Name;
    }
}

TEST(DamageFinderTest, JoinsDamageIntoAFewAreasThatCoverIt) {
    std::vector<ShapeLook> drawn;
    std::vector<ShapeLook> next;
    std::vector<Rect> damaged;
    for (int index = 0; index < 20; ++index) {
        // Two rows of ten: index 13 lands at 360, 300. The division by 10 is done in whole numbers
        // before the cast, which is what makes the rows.
        const Vector2 corner{static_cast<float>(index % 10) * 120, static_cast<float>(index / 10) * 300};
        const Rect bounds{corner, corner + Vector2{4, 4}};
        drawn.push_back(Shape(index, bounds));
        // Looks 100 to 119 match none of the old 0 to 19, so all twenty places are damaged.
        next.push_back(Shape(100 + index, bounds));
        damaged.push_back(bounds);
    }
    const std::vector<Rect> areas = DamageFinder().Find(drawn, next, ScreenSize);
    EXPECT_LE(areas.size(), DamageFinder::MostAreas);
    for (const Rect& bounds : damaged) {
        // Both corners inside one upright area mean that the whole shape is inside it.
        EXPECT_TRUE(std::ranges::any_of(
            areas, [&](const Rect& area) { return area.Contains(bounds.Min) && area.Contains(bounds.Max); }))
            << bounds.Min.X << ", " << bounds.Min.Y;
    }
}

/// Frames drawn into a stand-in for a window, as a window draws them: only what changed.
class PartialRedrawTest : public DrawingTest {
protected:
    PartialRedrawTest() {
        // Makes the context, in which the stand-in lives.
        Rendering::Capture();
        _window.Bind(SurfaceSize);
    }

    /// Whether it drew, and what share of the picture.
    std::pair<bool, float> DrawWindowFrame(bool isPictureKept) {
        if (!isPictureKept) {
            // A window that loses its picture with every swap.
            BindFramebuffer(_window.GetFramebuffer(), SurfaceSize);
            // Magenta is in none of the scenes, so a pixel that the frame fails to bring back
            // differs from the whole picture.
            glClearColor(1, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        const bool isDrawn = Rendering::DrawFrameIfChanged(_window.GetFramebuffer(), isPictureKept);
        // A share of 1 means that the whole picture was drawn.
        return {isDrawn, Rendering::GetStatistics().Redrawn};
    }

    Bitmap ReadWindow() const {
        BindFramebuffer(_window.GetFramebuffer(), SurfaceSize);
        Bitmap bitmap(static_cast<int>(SurfaceSize.X), static_cast<int>(SurfaceSize.Y));
        glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
        // OpenGL returns the bottom row first, while the bitmap starts at the top, so rows are
        // swapped in pairs: of 100 rows, 0 with 99 and lastly 49 with 50. The start of the next
        // row serves as the end of this one, as the pixels lie row after row.
        for (int row = 0; row < bitmap.Height / 2; ++row) {
            std::swap_ranges(&bitmap.At(0, row), &bitmap.At(0, row + 1), &bitmap.At(0, bitmap.Height - 1 - row));
        }
        return bitmap;
    }

    /// Where the window's picture differs from the whole picture drawn anew, or nothing.
    static std::string FindDifference(const Bitmap& window, const Bitmap& whole) {
        for (int y = 0; y < whole.Height; ++y) {
            for (int x = 0; x < whole.Width; ++x) {
                if (window.At(x, y) != whole.At(x, y)) {
                    return Format("at {0}, {1} from the top", x, y);
                }
            }
        }
        return {};
    }

    /// A background of many colours, which filtering blends between its texels.
    SpriteRenderer& AddBackground() {
        Bitmap bitmap(16, 8);
        for (int y = 0; y < bitmap.Height; ++y) {
            for (int x = 0; x < bitmap.Width; ++x) {
                // The largest values are 15 * 16 = 240 and 7 * 32 = 224, so nothing wraps round in
                // a byte.
                bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 32), 128, 255};
            }
        }
        SpriteRenderer& background = AddBox(Everywhere, White, 1);
        background.Sprite = Sprite::FromBitmap(bitmap);
        return background;
    }

private:
    GlSurface _window;
};

TEST_F(PartialRedrawTest, AWindowThatDrawsOnlyWhatChangedShowsTheWholePictureDrawnAnew) {
    const Camera& lightCamera = AddLightCamera(50, 25);
    SpriteRenderer& light = AddLight({{150, 10}, {165, 25}});
    AddFog({{130, 0}, {200, 40}}, lightCamera);

    AddBackground();
    // This box and the blue one are both see-through and share the area from 80, 60 to 100, 90,
    // where a wrong drawing order shows in the blend.
    SpriteRenderer& under = AddBox({{60, 50}, {100, 90}}, Red.WithAlpha(0.6f));
    AddBox({{80, 60}, {120, 95}}, Blue.WithAlpha(0.6f));
    SpriteRenderer& blinker = AddBox({{10, 70}, {30, 90}}, Green);
    SpriteRenderer& mover = AddBox({{0, 20}, {24, 36}}, White.WithAlpha(0.7f));
    // Written anew in place, as a page of letters is.
    Texture page(8, 8);
    Sketch::Add([&](DrawList& list) { list.AddQuad(&page, {{150, 60}, {190, 90}}, page.GetUv({0, 0, 8, 8}), White); });

    for (const bool isPictureKept : {true, false}) {
        SCOPED_TRACE(isPictureKept ? "kept by the window" : "kept by the compositor");
        // Without this the second round would start from the picture that the first one left.
        Rendering::ForgetPicture();
        int partialFrames = 0;
        for (int frame = 0; frame < 24; ++frame) {
            // Moved by a fraction of a pixel, turned, shown and hidden, put over another, a light moved under the fog,
            // and a texture written.
            mover.Object().SetPosition({12 + frame * 4.3f, 28});
            mover.Object().SetRotation(frame * 7.0f);
            blinker.SetEnabled(frame % 5 < 2);
            // Stays 0 for four frames and 1 for the next four, so the red box goes over the blue
            // one and back without moving.
            under.SortingOrder = frame / 4 % 2;
            light.Object().SetPosition({140 + frame * 1.5f, 15});
            if (frame % 3 == 0) {
                page.Write({0, 0, 8, 8}, std::vector<std::uint8_t>(8 * 8 * 4, static_cast<std::uint8_t>(frame * 10)));
            }
            Step();

            const auto [isDrawn, redrawn] = DrawWindowFrame(isPictureKept);
            ASSERT_TRUE(isDrawn) << "frame " << frame;
            partialFrames += redrawn < 1 ? 1 : 0;
            // C++ may evaluate these two arguments in either order. That does no harm, as
            // `ReadWindow` binds the window's framebuffer itself.
            const std::string difference = FindDifference(ReadWindow(), Rendering::Capture());
            ASSERT_EQ(difference, "") << "frame " << frame;
        }
        EXPECT_GT(partialFrames, 12) << "most frames draw only a part";
    }
}

TEST_F(PartialRedrawTest, ChangesFarApartDrawEachBatchInOneCall) {
    AddBackground();
    SpriteRenderer& left = AddBox({{0, 0}, {10, 10}}, Red);
    SpriteRenderer& right = AddBox({{190, 90}, {200, 100}}, Red);
    DrawWindowFrame(true);
    const int wholeCalls = Rendering::GetStatistics().DrawCalls;
    for (int frame = 1; frame <= 3; ++frame) {
        left.Object().SetPosition({5 + static_cast<float>(frame), 5});
        right.Object().SetPosition({195 - static_cast<float>(frame), 95});
        Step();
        // Two boxes of 10 x 10 that move by one pixel damage about 300 of 20,000 pixels. One area
        // around both would be almost the whole picture, as they stand in opposite corners.
        EXPECT_LT(DrawWindowFrame(true).second, 0.1f);
        // Drawing the batches once per damaged area would raise this count.
        EXPECT_EQ(Rendering::GetStatistics().DrawCalls, wholeCalls) << "the background and the boxes";
        ASSERT_EQ(FindDifference(ReadWindow(), Rendering::Capture()), "") << "frame " << frame;
    }
}

TEST_F(PartialRedrawTest, WhatChangesLittleIsDrawnInPartAndAForgottenPictureWhole) {
    AddBackground();
    AddBox({{150, 60}, {190, 90}}, White).Sprite = MakeSprite(Green);
    SpriteRenderer& mover = AddBox({{0, 20}, {10, 30}}, Red);
    DrawWindowFrame(true);
    // The changed areas are cleared with the white texture, which a whole picture need not have.
    mover.Object().SetPosition({9, 25});
    Step();
    DrawWindowFrame(true);
    const int copies = Rendering::GetStatistics().Textures;
    // Runs one picture longer than a texture may stay idle. The green sprite stands clear of the
    // damage all that time, so its copy lasts only if standing on the screen counts as use.
    for (int frame = 0; frame <= GlTextures::IdlePictures; ++frame) {
        // Starts at 8 because the mover stands at 9, so the first frame has a change as well.
        mover.Object().SetPosition({8 + static_cast<float>(frame % 2), 25});
        Step();
        EXPECT_LT(DrawWindowFrame(true).second, 0.05f);
    }
    EXPECT_EQ(Rendering::GetStatistics().Textures, copies) << "what stays on the screen keeps its copy in the driver";

    Rendering::ForgetPicture();
    // Nothing has moved since the last frame, yet forgetting the picture is enough to have all of
    // it drawn.
    EXPECT_EQ(DrawWindowFrame(true), std::pair(true, 1.0f));

    // An effect that reads the picture around it changes where nothing of its own moved.
    AddBox({{100, 0}, {200, 100}}, White).Material = Shader::Blur;
    DrawWindowFrame(true);
    mover.Object().SetPosition({9, 25});
    Step();
    // The blurred box begins at x = 100 and the mover ends at 14, so they do not touch, and still
    // the whole picture is redrawn.
    EXPECT_EQ(DrawWindowFrame(true).second, 1);
}

}  // namespace
}  // namespace Testing
