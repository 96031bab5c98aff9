/*
 * Checks that AreaCutter limits what a Batcher has collected to a set of areas that may overlap.
 * It divides the areas into pieces that do not overlap and cuts the triangles along them, so
 * nothing is drawn twice. The first test compares pixels and surface areas over several layouts.
 * The second covers batches with mipmaps, whose triangles stay whole and get a call for each area
 * they touch.
 */
#include "engine/graphics/batching/area_cutter.h"

#include <gmock/gmock.h>

#include "engine/graphics/textures/texture.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Vector2 CutSurface{200, 100};

// Shared returns a rectangle with Max before Min when its arguments do not meet. Testing both
// sides first keeps two negative lengths from multiplying into a positive area.
float AreaOf(const Rect& rect) {
    return rect.Width() > 0 && rect.Height() > 0 ? rect.Width() * rect.Height() : 0;
}

Rect Shared(const Rect& first, const Rect& second) {
    return {{std::max(first.Min.X, second.Min.X), std::max(first.Min.Y, second.Min.Y)},
            {std::min(first.Max.X, second.Max.X), std::min(first.Max.Y, second.Max.Y)}};
}

// Half the cross product of two sides; the absolute value makes the winding irrelevant.
float AreaOfTriangle(Vector2 first, Vector2 second, Vector2 third) {
    const Vector2 along = second - first;
    const Vector2 across = third - first;
    return std::abs(along.X * across.Y - along.Y * across.X) / 2;
}

void AddQuad(Batcher& batcher, const Rect& bounds, const Texture* texture = nullptr) {
    const Color white = Color::White();
    const Vertex corners[] = {{bounds.Min, {0, 0}, white},
                              {{bounds.Max.X, bounds.Min.Y}, {1, 0}, white},
                              {bounds.Max, {1, 1}, white},
                              {{bounds.Min.X, bounds.Max.Y}, {0, 1}, white}};
    batcher.Add(texture, {.Tint = white}, corners, bounds);
}

/// A pixel that lies in some area but not in exactly one piece, or outside them all but in a piece; or nothing.
std::string FindBadCover(std::span<const Rect> pieces, std::span<const Rect> areas) {
    for (int y = 0; y < static_cast<int>(CutSurface.Y); ++y) {
        for (int x = 0; x < static_cast<int>(CutSurface.X); ++x) {
            // Centers lie at half pixels, so an edge at a whole coordinate does not run through a
            // sample, and it does not matter which side owns the edge.
            const Vector2 center{x + 0.5f, y + 0.5f};
            const auto holds = [&](const Rect& area) { return area.Contains(center); };
            const auto holding = std::ranges::count_if(pieces, holds);
            // A pixel must be in one piece however many areas hold it, and in none if no area
            // does.
            if (holding != (std::ranges::any_of(areas, holds) ? 1 : 0)) {
                return "the pixel at " + std::to_string(x) + ", " + std::to_string(y) + " is in " +
                       std::to_string(holding) + " pieces";
            }
        }
    }
    return {};
}

TEST(AreaCutterTest, KeepsOfEachShapeExactlyWhatLiesInTheAreasOnce) {
    const Rect background{{0, 0}, CutSurface};
    // The fractional edges fall between pixels, so cuts that snapped to whole pixels would change
    // the measured area.
    const Rect panel{{30.5f, 20.25f}, {130.5f, 70.75f}};
    struct Case {
        const char* Name;
        std::vector<Rect> Areas;
    };
    const Case cases[] = {
        {"apart", {{{10, 10}, {50, 50}}, {{120, 20}, {190, 90}}}},
        {"overlapping", {{{10, 10}, {80, 60}}, {{40, 30}, {120, 90}}}},
        {"one within another", {{{10, 10}, {150, 90}}, {{20, 20}, {40, 40}}}},
        {"crossing", {{{0, 40}, {200, 50}}, {{60, 0}, {70, 100}}, {{20, 45}, {100, 47}}}},
        {"all", {{{0, 0}, CutSurface}}},
    };
    // Both quads have no texture and the same tint, so they share a batch. That is why a single
    // draw is expected later.
    Batcher batcher;
    batcher.Begin(CutSurface, Color::Black());
    AddQuad(batcher, background);
    AddQuad(batcher, panel);
    // One cutter serves every case, so each Cut must replace the results of the one before.
    AreaCutter cutter;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        cutter.Cut(batcher, each.Areas);
        const std::span<const Rect> pieces = cutter.GetPieces();
        EXPECT_EQ(FindBadCover(pieces, each.Areas), "");

        // Each shape counts separately because the panel is drawn over the background. With the
        // whole surface as the area this gives 200 * 100 + 100 * 50.5 = 25050.
        float expected = 0;
        for (const Rect& piece : pieces) {
            expected += AreaOf(Shared(background, piece)) + AreaOf(Shared(panel, piece));
        }
        ASSERT_EQ(cutter.GetDraws().size(), 1) << "one call for the batch";
        const BatchDraw draw = cutter.GetDraws()[0];
        // The draw names a range of the shared index list, and each three indices in it form a
        // triangle.
        const std::span<const std::uint32_t> indices = cutter.GetIndices().subspan(draw.First, draw.Count);
        const std::span<const PackedVertex> vertices = cutter.GetVertices();
        float kept = 0;
        for (size_t corner = 0; corner < indices.size(); corner += 3) {
            const Vector2 first = vertices[indices[corner]].Position;
            const Vector2 second = vertices[indices[corner + 1]].Position;
            const Vector2 third = vertices[indices[corner + 2]].Position;
            kept += AreaOfTriangle(first, second, third);
            // Pieces have upright edges, so a triangle lies in a piece exactly when its bounding
            // box does. This finds a triangle that spans two pieces, which the sum of areas alone
            // would miss.
            const Rect bounds = Rect{first, first}.Including(second).Including(third);
            EXPECT_TRUE(std::ranges::any_of(
                pieces, [&](const Rect& piece) { return piece.Contains(bounds.Min) && piece.Contains(bounds.Max); }))
                << "a triangle at " << bounds.Min.X << ", " << bounds.Min.Y << " lies in no one piece";
        }
        // Together with the check above, an equal sum means that nothing was lost or drawn twice.
        // The tolerance allows for float rounding.
        EXPECT_NEAR(kept, expected, 0.01f);
    }
}

TEST(AreaCutterTest, ABatchWithMipmapsKeepsItsTrianglesWholeInACallForEachAreaThatItReaches) {
    // 64 texels are squeezed into 20 pixels, which makes the batch need mipmaps.
    const Texture texture(64, 64);
    Batcher batcher;
    batcher.Begin(CutSurface, Color::Black());
    AddQuad(batcher, {{0, 0}, {20, 20}}, &texture);
    ASSERT_TRUE(batcher.GetBatches()[0].NeedsMipmaps);
    // The quad covers 0 to 20 on both axes, so it reaches the first and last areas but not the
    // middle one.
    const Rect areas[] = {{{0, 0}, {10, 10}}, {{100, 50}, {110, 60}}, {{10, 10}, {20, 20}}};
    AreaCutter cutter;
    cutter.Cut(batcher, areas);
    EXPECT_EQ(cutter.GetVertices().size(), 4) << "no corner cut";
    std::vector<int> reached;
    for (const BatchDraw& draw : cutter.GetDraws()) {
        // Area is the position in the given list, so the skipped middle area leaves 0 and 2.
        reached.push_back(draw.Area);
    }
    EXPECT_THAT(reached, testing::ElementsAre(0, 2));
}

}  // namespace
}  // namespace Testing
