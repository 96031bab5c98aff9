/*
 * Gives a fresh batcher one first shape per case and checks whether `GetBackgroundCover` reports
 * that shape's rectangle or nothing. The same corners follow with a see-through texture in every
 * case, so the answer has to rest on the first shape alone.
 */
#include "engine/graphics/batching/batcher.h"

#include <gmock/gmock.h>

#include "engine/graphics/textures/texture.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Rect Backdrop{{0, 0}, {200, 100}};

/// The first shape of a surface: a quad with these corners, in the order in which they go round it.
struct CoverCase {
    const char* Name;
    std::vector<Vector2> Corners;
    bool IsTextureOpaque = true;
    float Alpha = 1;
    bool IsAdditive = false;
    bool IsCover = true;
};

TEST(BatcherTest, OnlyAnOpaqueStraightRectangleDrawnFirstCoversTheBackground) {
    const std::vector<Vector2> straight{Backdrop.Min, {200, 0}, Backdrop.Max, {0, 100}};
    // The turned quad still has the backdrop as its bounding box, and the triangle has four
    // corners and the same bounds, so neither the bounds nor a count of corners is enough to tell
    // a cover.
    const std::vector<CoverCase> cases{
        {"an opaque backdrop", straight},
        {"the same, begun at another corner", {{200, 0}, Backdrop.Max, {0, 100}, Backdrop.Min}},
        {"turned a little", {{2, 0}, {200, 3}, {198, 100}, {0, 97}}, true, 1, false, false},
        {"a triangle with a corner twice", {Backdrop.Min, {200, 0}, Backdrop.Max, Backdrop.Max}, true, 1, false, false},
        {"with clear texels", straight, false, 1, false, false},
        {"tinted see-through", straight, true, 0.99f, false, false},
        {"added as light", straight, true, 1, true, false},
    };
    const Texture opaque(Bitmap(2, 2, Pixel{10, 20, 30, 255}));
    const Texture clear(Bitmap(2, 2, Pixel{10, 20, 30, 128}));
    for (const CoverCase& each : cases) {
        Batcher batcher;
        batcher.Begin(Backdrop.Size(), Color::Black());
        // The alpha goes into the corners while the paint's tint stays white, so 0.99 is refused
        // only if the batcher looks at the vertex colours.
        const Color tint = Color::White().WithAlpha(each.Alpha);
        std::vector<Vertex> corners;
        for (const Vector2 corner : each.Corners) {
            corners.push_back({corner, {corner.X / Backdrop.Width(), corner.Y / Backdrop.Height()}, tint});
        }
        const Paint paint{.Tint = Color::White(), .IsAdditive = each.IsAdditive};
        batcher.Add(each.IsTextureOpaque ? &opaque : &clear, paint, corners, Backdrop);
        // A later shape changes nothing of it.
        batcher.Add(&clear, paint, corners, Backdrop);
        EXPECT_EQ(batcher.GetBackgroundCover(), each.IsCover ? std::optional(Backdrop) : std::nullopt) << each.Name;
    }
}

}  // namespace
}  // namespace Testing
