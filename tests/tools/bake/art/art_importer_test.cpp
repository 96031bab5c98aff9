/*
 * Writes small SVG files, bakes them and checks the sprites that come out: their frames, their
 * pixels when drawn, and the atlas pages they lie on. Sprites share a page when their `Atlas`
 * compares equal. An empty answer from `Bake` means no faults, so every test but the last asserts
 * that before it loads a sprite. The last one reads the faults instead.
 */
#include <fmt/format.h>

#include "engine/graphics/textures/texture.h"
#include "tests/engine/graphics/drawing_test.h"
#include "tests/tools/bake/baking_test.h"

namespace Testing {
namespace {

using ArtImporterTest = BakingTest;

TEST_F(ArtImporterTest, SpritesKeepTheirFramesPivotsAndSlices) {
    // The other files use `leaf` and `rose` without defining them, which shows that the palette
    // reaches them all. A gradient with a single stop paints one plain colour, here red.
    Write("art/palette.svg", R"(<svg><style>.leaf { fill: #0f0 }</style>
        <linearGradient id="rose"><stop stop-color="#f00"/></linearGradient></svg>)");
    // The slice borders leave exactly the green patch, x 10 to 30 and y 20 to 30, as the centre
    // that stretches. The red starts at x 4, so a strip on the left stays transparent.
    Write("art/kit/frame.svg", R"svg(<svg viewBox="0 0 40 40" data-slice="10 20 10 10">
        <path d="M4 0h36v40H4z" fill="url(#rose)"/><path d="M10 20h20v10H10z" class="leaf"/></svg>)svg");
    // `post` is shifted by 500 yet must keep its own origin as pivot. `copy` draws the whole of
    // another file by its key.
    Write("art/kit/parts.svg", R"svg(<svg fill="#00f">
        <g id="post" data-sprite="" transform="translate(500 0)"><path d="M-10 0h20v-60h-20z"/></g>
        <g id="copy" data-sprite="" data-frame="0 0 40 40"><use href="kit/frame"/></g></svg>)svg");
    ASSERT_EQ(Bake(), "");

    const Asset<Sprite> frame("kit/frame");
    const Asset<Sprite> post("kit/parts/post");
    // Without a pivot given, the 40 by 40 frame lies evenly around its centre.
    EXPECT_EQ(frame->GetFrame(), (Rect{{-20, -20}, {20, 20}}));
    // `post` states no frame, so it is measured from the drawing, and the tolerance allows for a
    // small margin. Y is turned over: the art's -60 to 0 becomes 0 to 60.
    EXPECT_LT(Distance(post->GetFrame().Min, {-10, 0}) + Distance(post->GetFrame().Max, {10, 60}), 5);
    EXPECT_EQ(frame->Atlas, post->Atlas);

    Sketch::Add([&](DrawList& list) {
        list.AddNineSlice(*frame, {{0, 0}, {200, 200}});
        list.AddSprite(*post, {{300, 0}, {320, 60}});
        // Tiles of 40 fill a width of 60, so the second one is cut in half at x 460.
        list.AddTiled(*Asset<Sprite>("kit/parts/copy"), {{400, 0}, {460, 40}}, {40, 40});
    });
    const Screenshot shot;
    // On the stretched frame, x 1 falls in the transparent strip and x 7 in the red border, which
    // keep their widths, while 25, 25 is already in the green centre. In the tiled copy, 455, 15
    // lies 15 into the second tile, where the patch is, and 455, 25 lies above the patch. 465 is
    // past the cut.
    const std::pair<Vector2, Color> expected[] = {
        {{1, 100}, Color::Black()}, {{7, 100}, {1, 0, 0}},  {{100, 185}, {1, 0, 0}}, {{25, 25}, {0, 1, 0}},
        {{310, 30}, {0, 0, 1}},     {{455, 15}, {0, 1, 0}}, {{455, 25}, {1, 0, 0}},  {{465, 15}, Color::Black()}};
    for (const auto& [point, color] : expected) {
        EXPECT_TRUE(shot.Shows(point, color));
    }
}

TEST_F(ArtImporterTest, LabelsAndBackdropsGetTexturesOfTheirOwn) {
    // Puts one of two identical drawings into a bundle that is downloaded later.
    Write("bundles.yaml", "later: {keys: ['Sprite:land/far'], download: true}");
    for (const char* name : {"art/land/far.svg", "art/land/near.svg"}) {
        Write(name, R"(<svg><circle r="9"/></svg>)");
    }
    Write("art/land/ground.svg", R"(<svg viewBox="0 0 1400 4"><path d="M0 0h1400v4H0z"/></svg>)");
    ASSERT_EQ(Bake(), "");
    // An opaque atlas shows that nothing with transparent parts, such as the round sprites, was
    // packed beside the backdrop.
    EXPECT_TRUE(Asset<Sprite>("land/ground")->Atlas->IsOpaque());
    // The backdrop alone is 1400 art pixels wide, so a page this narrow cannot hold it as well.
    EXPECT_LT(Asset<Sprite>("land/near")->Atlas->GetWidth(), 50);
    // Being set apart for a bundle must not make the sprite available as a `Texture` under the
    // same key.
    EXPECT_ANY_THROW(Asset<Texture>("land/far").Get());
}

TEST_F(ArtImporterTest, SpritesDrawnAtLessThanHalfTheirTexelsSharePagesOfTheirOwn) {
    // At 1.5 texels an art pixel, a frame of 40 has 60 texels: drawn at 30 or less, it needs mipmaps.
    const std::pair<const char*, const char*> sprites[] = {
        {"plain", ""}, {"near", "data-drawn='31'"}, {"small", "data-drawn='29'"}, {"tiny", "data-drawn='8'"}};
    // 31 lies just above the limit of 30 and 29 just below it, so this pair pins the threshold.
    // `plain` has no mark and stands for a sprite drawn at full size.
    for (const auto& [name, drawn] : sprites) {
        Write(fmt::format("art/kit/{}.svg", name),
              fmt::format("<svg viewBox='0 0 40 40' {}><path d='M0 0h40v40H0z'/></svg>", drawn));
    }
    // The mark on the root holds for the sprites inside it: `dot` takes over the 10, while `large`
    // overrides it with 40 and must go back to the normal page.
    Write("art/kit/sheet.svg", R"(<svg data-drawn="10">
        <g id="dot" data-sprite="" data-frame="0 0 40 40"><circle cx="20" cy="20" r="20"/></g>
        <g id="large" data-sprite="" data-frame="0 0 40 40" data-drawn="40"><circle cx="20" cy="20" r="20"/></g></svg>)");
    Write("art/other/tiny.svg", "<svg viewBox='0 0 40 40' data-drawn='8'><path d='M0 0h40v40H0z'/></svg>");
    // A window's, a landscape's and a kind of worker's small sprites leave with them.
    const std::pair<const char*, const char*> ownSets[] = {{"slot", "windows/shop"},
                                                           {"road", "levels/harbour"},
                                                           {"lane", "ground/meadow"},
                                                           {"tail", "workers/dinosaur"},
                                                           {"fin", "workers/dinosaur"}};
    for (const auto& [name, atlas] : ownSets) {
        Write(fmt::format("art/other/{}.svg", name),
              fmt::format("<svg viewBox='0 0 40 40' data-drawn='8' data-atlas='{}'><path d='M0 0h40v40H0z'/></svg>",
                          atlas));
    }
    ASSERT_EQ(Bake(), "");
    const auto atlasOf = [](const char* key) { return Asset<Sprite>(key)->Atlas; };
    EXPECT_EQ(atlasOf("kit/near"), atlasOf("kit/plain"));
    EXPECT_EQ(atlasOf("kit/sheet/large"), atlasOf("kit/plain"));
    EXPECT_NE(atlasOf("kit/small"), atlasOf("kit/plain"));
    EXPECT_EQ(atlasOf("kit/small"), atlasOf("kit/tiny"));
    EXPECT_EQ(atlasOf("kit/sheet/dot"), atlasOf("kit/tiny"));
    EXPECT_EQ(atlasOf("other/tiny"), atlasOf("kit/tiny")) << "whatever their atlas";
    // `fin` is not in this list because it is compared with `tail` below.
    for (const char* key : {"other/slot", "other/road", "other/lane", "other/tail"}) {
        EXPECT_NE(atlasOf(key), atlasOf("kit/tiny")) << key << " is on the shared small page";
        // A page of its own must still be marked as drawn small, just as the shared one would be.
        EXPECT_TRUE(atlasOf(key)->IsDrawnSmall()) << key;
    }
    EXPECT_NE(atlasOf("other/road"), atlasOf("other/lane"));
    EXPECT_EQ(atlasOf("other/tail"), atlasOf("other/fin")) << "one kind's parts share their page";
    // The four sprites on this page have 60 by 60 texels each, 14,400 together. The limit of
    // 40,000 leaves room for gaps but not for a page of a large fixed size.
    EXPECT_LT(atlasOf("kit/tiny")->GetWidth() * atlasOf("kit/tiny")->GetHeight(), 200 * 200);
}

TEST_F(ArtImporterTest, ArtDrawnInEveryFrameGetsPagesOfPlainTexels) {
    Write("art/home/valley.svg", "<svg viewBox='0 0 40 40' data-every-frame=''><path d='M0 0h40v40H0z'/></svg>");
    // The mark on the root again holds for both sprites. `sail` is also drawn at 8, far below half
    // of its 60 texels, so it combines the two rules.
    Write("art/home/life.svg", R"(<svg data-every-frame="">
        <g id="cloud" data-sprite="" data-frame="0 0 40 40"><circle cx="20" cy="20" r="20"/></g>
        <g id="sail" data-sprite="" data-frame="0 0 40 40" data-drawn="8"><circle cx="20" cy="20" r="20"/></g></svg>)");
    // The only drawing here without the mark, for comparison.
    Write("art/home/chest.svg", "<svg viewBox='0 0 40 40'><circle cx='20' cy='20' r='20'/></svg>");
    ASSERT_EQ(Bake(), "");
    const auto atlasOf = [](const char* key) { return Asset<Sprite>(key)->Atlas; };
    EXPECT_EQ(atlasOf("home/valley"), atlasOf("home/life/cloud"));
    EXPECT_NE(atlasOf("home/valley"), atlasOf("home/chest")) << "the rest of the atlas keeps its own pages";
    EXPECT_FALSE(atlasOf("home/valley")->IsInBlocks());
    EXPECT_TRUE(atlasOf("home/chest")->IsInBlocks());
    // When both marks meet, neither cancels the other: the page stays out of blocks and is still
    // marked as drawn small.
    EXPECT_FALSE(atlasOf("home/life/sail")->IsInBlocks());
    EXPECT_TRUE(atlasOf("home/life/sail")->IsDrawnSmall());
}

TEST_F(ArtImporterTest, FaultsNameTheFileAndLine) {
    Write("art/a.svg", "<svg>\n<circle r='9' fill='url(#gone)'/></svg>");
    Write("art/b.svg", "<svg>\n\n<g></svg>");
    // One number where a slice has four.
    Write("art/c.svg", "<svg viewBox='0 0 20 20' data-slice='10'/>");
    Write("art/d.svg", "<svg data-pivot='left'/>");
    // Zero is refused as a drawn size, and the line reported is that of the group, not of the
    // root.
    Write("art/f.svg", "<svg>\n<g id='dot' data-sprite='' data-drawn='0'><circle r='9'/></g></svg>");
    // A sprite named like the palette's gradient would hide it from its own file.
    Write("art/e.svg", "<svg>\n<g id='water' data-sprite=''>\n<circle r='9' fill='url(#water)'/></g></svg>");
    const std::string errors = Bake();
    for (const char* fault : {"a.svg:2: \"#gone\"", "b.svg:3:", "c.svg:1: data-slice", "d.svg:1: data-pivot",
                              "e.svg:3: \"url(#water)\"", "names a <g>", "f.svg:2: data-drawn"}) {
        // Each fault is looked for on its own, so the order of the report does not matter.
        EXPECT_THAT(errors, testing::HasSubstr(fault));
    }
}

}  // namespace
}  // namespace Testing
