/*
 * Draws small scenes and sketches on a screen of 200 x 100 and checks the pixels, the draw calls
 * and the textures held by the driver. A sketch stays and is run again for every later picture, so
 * the tests change what it draws through variables that it holds by reference. Statistics describe
 * the latest picture, which is why each count is read straight after the capture it belongs to.
 * Points on the screen are measured from the lower left, while rows of texels and bitmaps run from
 * the top. Helpers build baked textures in memory and let pictures pass, so that idle textures
 * age.
 */
#include "tests/engine/graphics/drawing_test.h"

#include <algorithm>
#include <array>

#include <zstd.h>

#include "engine/data/files.h"
#include "engine/graphics/gl/gl_textures.h"
#include "engine/graphics/renderers/sorting_group.h"
#include "engine/graphics/textures/baked_art.h"
#include "engine/graphics/textures/render_target.h"
#include "engine/graphics/textures/texel_blocks.h"
#include "engine/graphics/textures/texture.h"

namespace Testing {
namespace {

/// A texture as the bake stores it: its header, then its texels packed.
std::string BakeTexture(const BakedTexture& header, std::span<const std::uint8_t> texels) {
    std::string bytes = WriteBakedHeader(header);
    const size_t start = bytes.size();
    // Room for the worst case comes first, as the compressor writes straight into the string; the
    // second resize then cuts it to the length really written.
    bytes.resize(start + ZSTD_compressBound(texels.size()));
    bytes.resize(start + ZSTD_compress(&bytes[start], bytes.size() - start, texels.data(), texels.size(), 1));
    return bytes;
}

/// Draws a quad of the first texture over the left of the screen while `isFirstDrawn` holds, and one of the second
/// beside it always, as a window drawn over a screen would.
void SketchOneBesideTheOther(const Texture& first, const bool& isFirstDrawn, const Texture& second) {
    // The flag is held by reference, so a caller can hide the first quad between pictures. The
    // flag and both textures have to outlive the pictures drawn.
    Sketch::Add([&first, &isFirstDrawn, &second](DrawList& list) {
        if (isFirstDrawn) {
            list.AddQuad(&first, {{0, 0}, {100, 100}}, first.GetUv({0, 0, first.GetWidth(), first.GetHeight()}));
        }
        list.AddQuad(&second, {{100, 0}, {200, 100}}, second.GetUv({0, 0, second.GetWidth(), second.GetHeight()}));
    });
}

void DrawPictures(std::int64_t count) {
    for (std::int64_t picture = 0; picture < count; ++picture) {
        // Two pixels wide, as only the passing of a picture matters here and not what it shows.
        Rendering::Capture(2);
    }
}

TEST_F(DrawingTest, CameraConvertsBetweenWorldViewportAndScreen) {
    // Half the height is 5 units, so 100 pixels show 10 units and one unit is 10 pixels. Around 3,
    // 4 the view runs from -7 to 13 across and from -1 to 9 up, which puts 13, -1 at the lower
    // right corner. The point 4, 6 is 1 right and 2 up of the middle: 100 + 10, 50 + 20.
    View.OrthographicSize = 5;
    View.Object().SetPosition({3, 4});
    EXPECT_LT(Distance(View.WorldToViewport({13, -1}), {1, 0}), 1e-4);
    EXPECT_LT(Distance(View.WorldToScreen({4, 6}), {110, 70}), 1e-3);
    View.Object().SetRotation(90);
    // This point is one unit to the right of the middle, which a camera turned by 90 degrees sees
    // as one unit up in the world.
    EXPECT_LT(Distance(View.ScreenToWorld({110, 50}), {3, 5}), 1e-4);
    EXPECT_EQ(Camera::Main(), &View);
}

TEST_F(DrawingTest, TheMainCameraIsTheTaggedOneOfLeastDepthElseTheFirstOnTheScreen) {
    Camera& later = AddCamera();
    Camera& offScreen = AddCamera();
    // It has the least depth of the three, but a camera that draws into a target is passed over as
    // long as none is tagged.
    offScreen.Target = std::make_shared<RenderTarget>(8, 8);
    offScreen.Depth = -2;
    later.Depth = -1;
    EXPECT_EQ(Camera::Main(), &later);
    // Now level with the first camera, which wins the tie.
    later.Depth = 0;
    EXPECT_EQ(Camera::Main(), &View);

    Camera& deep = AddCamera();
    for (Camera* tagged : {&later, &deep, &offScreen}) {
        tagged->Object().SetTag("MainCamera");
    }
    deep.Depth = 3;
    // Among tagged cameras the target no longer matters, and -2 is the least depth.
    EXPECT_EQ(Camera::Main(), &offScreen);
    // Levels the two at 0, and the one added earlier wins.
    offScreen.Depth = 0;
    EXPECT_EQ(Camera::Main(), &later);
}

TEST_F(DrawingTest, OrdersByLayerThenOrderThenDepthThenAge) {
    SpriteRenderer& red = AddBox(Everywhere, Red);
    SpriteRenderer& green = AddBox(Everywhere, Green);
    // Switching a renderer off and on must not make it the youngest, or red would come out on top.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_TRUE(Screenshot().Shows({5, 5}, Green));
    // From here each change gives the hidden box a stronger key than the one that decided before:
    // a nearer z, then a higher order, then a higher layer.
    red.Object().SetPosition({100, 50, -1});
    EXPECT_TRUE(Screenshot().Shows({5, 5}, Red));
    green.SortingOrder = 1;
    EXPECT_TRUE(Screenshot().Shows({5, 5}, Green));
    red.SortingLayer = 1;
    EXPECT_TRUE(Screenshot().Shows({5, 5}, Red));
    red.Object().DestroyNow();
    EXPECT_TRUE(Screenshot().Shows({5, 5}, Green));
}

TEST_F(DrawingTest, NothingComesBetweenTheMembersOfASortingGroup) {
    SceneObject& group = SceneObject::Create("Group");
    // By its own z of -5 the red box would be in front of the green one at -1. Sorted as part of
    // its group, which stands farther back, it goes under.
    AddBox(Everywhere, Red, -5, &group);
    AddBox({{0, 0}, {50, 100}}, Green, -1);
    group.AddComponent<SortingGroup>();
    EXPECT_TRUE(Screenshot().Shows({5, 5}, Green));
}

TEST_F(DrawingTest, CamerasDrawTheirLayersByDepthUnderTheOverlay) {
    View.LayerMask = 1;
    View.Background = White;
    Camera& front = AddCamera();
    // The masks are bits: 1 takes layer 0 and 2 takes layer 1, so each box is seen by one camera
    // only.
    front.LayerMask = 2;
    front.Depth = 1;
    Sketch::Add([](DrawList& list) { list.AddRect({{0, 0}, {20, 20}}, Blue); });
    // At z = 9 this box is behind the red one. It still covers it, since its camera has the
    // greater depth and draws later.
    AddBox({{0, 0}, {40, 100}}, Green, 9).Object().SetLayer(1);
    AddBox({{0, 0}, {60, 100}}, Red);
    const Screenshot shot;
    EXPECT_TRUE(shot.Shows({10, 10}, Blue));
    EXPECT_TRUE(shot.Shows({10, 90}, Green));
    EXPECT_TRUE(shot.Shows({50, 10}, Red));
    // The second camera draws over the whole screen too, but must not wipe out the background of
    // the first.
    EXPECT_TRUE(shot.Shows({70, 10}, White));
}

TEST_F(DrawingTest, ARenderTargetWhoseShapesStandStillKeepsItsPictureAndOneWhoseShapesMoveIsDrawnAgain) {
    const Camera& lightCamera = AddLightCamera(50, 25);
    SpriteRenderer& light = AddLight({{120, 20}, {140, 40}});
    AddFog({{100, 0}, {200, 60}}, lightCamera);

    Rendering::Capture();
    // Counted on the first picture, which has to draw the light into its target as well as the
    // screen.
    const int wholeCalls = Rendering::GetStatistics().DrawCalls;
    const Screenshot still;
    EXPECT_EQ(Rendering::GetStatistics().DrawCalls, wholeCalls - 1) << "the light is not drawn again";
    EXPECT_TRUE(still.Shows({130, 30}, Black)) << "the fog is clear over the light";
    EXPECT_TRUE(still.Shows({170, 30}, Green));

    // The light moves 40 to the right, so the clear spot in the fog has to follow it, which takes
    // the extra call again.
    light.Object().SetPosition({170, 30});
    Step();
    const Screenshot moved;
    EXPECT_EQ(Rendering::GetStatistics().DrawCalls, wholeCalls);
    EXPECT_TRUE(moved.Shows({170, 30}, Black));
    EXPECT_TRUE(moved.Shows({130, 30}, Green));
}

TEST_F(DrawingTest, PanelsAndLabelsShareDrawCallsUnlessTheyOverlap) {
    const Asset<Sprite> panel = MakeSprite(Red);
    const Asset<Sprite> label = MakeSprite(Green);
    Sketch::Add([&](DrawList& list) {
        // Ten pairs, of which those at 0, 40, 80, 120 and 160 are on the screen: ten quads, or 20
        // triangles. A panel overlaps no label of an earlier pair, so it can move back into the
        // first call.
        for (float x = 0; x < 400; x += 40) {
            list.AddSprite(*panel, {{x, 0}, {x + 30, 30}});
            list.AddSprite(*label, {{x + 5, 5}, {x + 25, 25}});
        }
    });
    EXPECT_TRUE(Screenshot().Shows({175, 15}, Green));
    EXPECT_EQ(Rendering::GetStatistics().DrawCalls, 2);
    EXPECT_EQ(Rendering::GetStatistics().Triangles, 20) << "half of them are out of sight";

    // Lies on the label that runs from 165 to 185. Drawn with the other panels it would vanish
    // under that label, so it needs a call of its own.
    Sketch::Add([&](DrawList& list) { list.AddSprite(*panel, {{170, 10}, {180, 20}}); });
    EXPECT_TRUE(Screenshot().Shows({175, 15}, Red));
    EXPECT_EQ(Rendering::GetStatistics().DrawCalls, 3);
    const std::vector<std::string> batches = Rendering::DescribeBatches();
    ASSERT_EQ(batches.size(), 3U);
    // The description measures from the top: the upper edge at 20 becomes 100 - 20 = 80.
    EXPECT_THAT(batches[2], testing::HasSubstr("1 shapes, the first from /Sketch at 170, 80 (10 x 10); apart from "
                                               "call 0 as it overlaps call 1"));
}

TEST_F(DrawingTest, ACaptionCloseUnderAnIconOfAnotherPageJoinsItsFrame) {
    const Asset<Sprite> frame = MakeSprite(Red);
    const Asset<Sprite> icon = MakeSprite(Green);
    Sketch::Add([&](DrawList& list) {
        for (const float x : {0, 100}) {
            list.AddSprite(*frame, {{x, 60}, {x + 60, 100}});
            list.AddSprite(*icon, {{x + 10, 70}, {x + 30, 90}});
            // Clear of the icon by half a pixel, though in the same row of the batcher's coarse grid.
            list.AddSprite(*frame, {{x, 49}, {x + 60, 69.5f}});
        }
    });
    const Screenshot shot;
    // If the caption were taken to touch the icon, it would have to wait for the icon's call and
    // then open a third.
    EXPECT_EQ(Rendering::GetStatistics().DrawCalls, 2);
    for (const float x : {0, 100}) {
        EXPECT_TRUE(shot.Shows({x + 20, 80}, Green));
        // Below the frame, which ends at 60, so only the caption can make this red.
        EXPECT_TRUE(shot.Shows({x + 20, 55}, Red));
    }
}

TEST_F(DrawingTest, TheSecondGroupOfIconsOnPlatesJoinsTheFirstGroupsCalls) {
    const Asset<Sprite> frame = MakeSprite(Red);
    const Asset<Sprite> plate = MakeSprite(Blue);
    Sketch::Add([&](DrawList& list) {
        for (const float x : {0, 100}) {
            list.AddSprite(*frame, {{x, 0}, {x + 60, 60}});
            list.AddSprite(*plate, {{x + 10, 10}, {x + 50, 50}});
            // Shares its sprite with the frame but must stay above the plate, so it cannot join
            // the frame's call.
            list.AddSprite(*frame, {{x + 20, 20}, {x + 40, 40}});
        }
    });
    const Screenshot shot;
    // Kept strictly in order, the six sprites would take five calls, with only the first icon and
    // the second frame side by side.
    EXPECT_EQ(Rendering::GetStatistics().DrawCalls, 3) << "the frames, the plates, the icons";
    for (const float x : {0, 100}) {
        EXPECT_TRUE(shot.Shows({x + 5, 5}, Red));
        EXPECT_TRUE(shot.Shows({x + 15, 15}, Blue));
        EXPECT_TRUE(shot.Shows({x + 30, 30}, Red));
    }
}

TEST_F(DrawingTest, ALargePageThatAShapeShrinksByHalfGetsMipmapsWithAWarning) {
    std::vector<std::string> warnings;
    Console::OnMessage().Add(this, [&](const ConsoleMessage& message) { warnings.push_back(message.Text); });
    const Texture small(600, 400);
    const Texture large(1100, 1000);
    const TexelRect icon{400, 200, 100, 80};
    const auto draw = [&](const Texture& texture, float side) {
        // The side and the texture coordinates are copied, as they are gone when `draw` returns
        // while the sketch lives on. The texture is held by reference and outlasts the pictures.
        Sketch::Add([&texture, side, uv = texture.GetUv(icon)](DrawList& list) {
            list.AddQuad(&texture, {{0, 0}, {side, side}}, uv);
        });
        Screenshot();
    };
    // 100 texels on 60 pixels is a shrink of 1.7, short of half. The small page is shrunk by ten
    // and still gives no warning, for its size.
    draw(large, 60);
    draw(small, 10);
    EXPECT_TRUE(warnings.empty()) << "shrunk less than by half, or on a small page";

    // 100 texels on 30 pixels and 80 on 30 are both beyond half. The next shape shrinks the same
    // page further, which must not warn again.
    draw(large, 30);
    draw(large, 20);
    ASSERT_EQ(warnings.size(), 1U) << "once for each page";
    EXPECT_THAT(warnings[0], testing::HasSubstr("of 1100 x 1000 gets mipmaps"));
    EXPECT_THAT(warnings[0], testing::HasSubstr("texels 100 x 80 at 400, 200"));
    // The handler writes to a local list, so it has to go before the test returns.
    Console::OnMessage().Remove(this);
}

/// One white texel in each block of 4 x 4, the rest black, all opaque: a pixel that covers a block shows black
/// without mipmaps and a sixteenth of white with them.
std::vector<std::uint8_t> MakeSparseWhiteTexels(int side) {
    std::vector<std::uint8_t> texels(static_cast<size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::uint8_t value = x % 4 == 0 && y % 4 == 0 ? 255 : 0;
            // Fills the three colour bytes and leaves the fourth, the alpha, to the next line.
            std::fill_n(&texels[(y * side + x) * 4], 3, value);
            texels[(y * side + x) * 4 + 3] = 255;
        }
    }
    return texels;
}

void ExpectsAverageOfSparseWhite(const Screenshot& shot) {
    // All three points lie within the 16 x 16 pixels to which a side of 64 shrinks.
    for (const Vector2 point : {Vector2{1, 1}, {8, 8}, {14, 3}}) {
        EXPECT_TRUE(shot.Shows(point, Color{1.0f / 16, 1.0f / 16, 1.0f / 16})) << point.X << ", " << point.Y;
    }
}

TEST_F(DrawingTest, ABakedSmallPageShrunkByAQuarterShowsTheAverageOfItsTexels) {
    constexpr int Side = 64;
    const std::string bytes = BakeTexture(BakedTexture{Side, Side, 1, 1}, MakeSparseWhiteTexels(Side));
    const Texture page(AssetData{.Key = "small", .Bytes = bytes});
    // Held by reference in the sketch, so setting it to 16 below shrinks the same quad of the same
    // page.
    float side = Side;
    Sketch::Add([&](DrawList& list) { list.AddQuad(&page, {{0, 0}, {side, side}}, page.GetUv({0, 0, Side, Side})); });
    // Drawn first at its size, as a page of small sprites may be, and then small.
    const Screenshot whole;
    int whitePixels = 0;
    // At full size these 16 pixels show exactly one block of texels, so one is white. Blended
    // texels would be neither white nor black and fail the check inside the loop.
    for (int y = 8; y < 12; ++y) {
        for (int x = 8; x < 12; ++x) {
            whitePixels += whole.Shows({x + 0.5f, y + 0.5f}, White) ? 1 : 0;
            EXPECT_TRUE(whole.Shows({x + 0.5f, y + 0.5f}, White) || whole.Shows({x + 0.5f, y + 0.5f}, Black));
        }
    }
    EXPECT_EQ(whitePixels, 1) << "its own texels";

    side = Side / 4;
    ExpectsAverageOfSparseWhite(Screenshot());
}

// Its mipmaps come with its first copy, from the one reading of its texels.
TEST_F(DrawingTest, ABakedPageFirstDrawnShrunkByAQuarterShowsTheAverageOfItsTexels) {
    constexpr int Side = 64;
    const std::string bytes = BakeTexture(BakedTexture{Side, Side, 1, 0}, MakeSparseWhiteTexels(Side));
    const Texture page(AssetData{.Key = "page", .Bytes = bytes});
    Sketch::Add(
        [&](DrawList& list) { list.AddQuad(&page, {{0, 0}, {Side / 4, Side / 4}}, page.GetUv({0, 0, Side, Side})); });
    ExpectsAverageOfSparseWhite(Screenshot());
}

TEST_F(DrawingTest, APageInBlocksStaysInBlocksForTheDriverAndDrawsItsColoursAtAnySize) {
    // Red on the left, green on the right, at every level.
    constexpr int Side = 64;
    std::vector<std::uint8_t> blocks;
    // The full size comes first and then each halving, every level packed by itself and put behind
    // the one before.
    for (int level = 0; level <= BakedTexture::Halvings; ++level) {
        const int side = Side >> level;
        std::vector<std::uint8_t> texels;
        for (int texel = 0; texel < side * side; ++texel) {
            // The remainder is the column, so at a side of 32 columns 0 to 15 are red and the rest
            // green.
            const std::uint8_t left = texel % side < side / 2 ? 255 : 0;
            texels.insert(texels.end(), {left, static_cast<std::uint8_t>(255 - left), 0, 255});
        }
        const std::vector<std::uint8_t> packed = TexelBlocks::Pack(texels, side, side);
        blocks.insert(blocks.end(), packed.begin(), packed.end());
    }
    const std::string bytes = BakeTexture(BakedTexture{Side, Side, 1, 0, 1}, blocks);
    const Texture page(AssetData{.Key = "blocks", .Bytes = bytes});
    float side = Side;
    Sketch::Add([&](DrawList& list) { list.AddQuad(&page, {{0, 0}, {side, side}}, page.GetUv({0, 0, Side, Side})); });
    const Screenshot whole;
    EXPECT_TRUE(whole.Shows({16, 32}, Red));
    EXPECT_TRUE(whole.Shows({48, 32}, Green));
    // As plain texels of four bytes the page would take 16 kB, so the 4 kB show that it was not
    // unpacked on the way.
    EXPECT_THAT(Rendering::DescribeTextures(),
                testing::Contains(testing::HasSubstr("blocks 64 x 64, 4 kB, in blocks")));

    // Shrunk, from the halvings that follow its blocks.
    side = Side / 4;
    const Screenshot shrunk;
    EXPECT_TRUE(shrunk.Shows({4, 8}, Red));
    EXPECT_TRUE(shrunk.Shows({12, 8}, Green));

    // A driver without blocks gets the texels.
    std::vector<std::uint8_t> read;
    page.ReadRows([&](int, int rowCount, const std::uint8_t* strip) {
        read.insert(read.end(), strip, strip + rowCount * Side * 4);
    });
    ASSERT_EQ(read.size(), Side * Side * 4U);
    // The first texel belongs to the upper left corner and the last to the lower right one, so the
    // rows come whole and in order.
    EXPECT_EQ(std::vector(read.begin(), read.begin() + 4), (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(std::vector(read.end() - 4, read.end()), (std::vector<std::uint8_t>{0, 255, 0, 255}));
}

TEST_F(DrawingTest, ATextureThatNoPictureDrawsForAWhileLeavesTheDriverAndComesBackAsItWas) {
    std::vector<std::uint8_t> red(4 * 4 * 4);
    for (size_t texel = 0; texel < red.size(); texel += 4) {
        red[texel] = red[texel + 3] = 255;
    }
    const std::string bytes = BakeTexture(BakedTexture{4, 4, 1, 0}, red);
    const Texture baked(AssetData{.Key = "page", .Bytes = bytes});
    // Holds one byte a texel and no colour, so the green comes from the tint given to the quad.
    Texture glyphs(2, 2, TextureFormat::Coverage);
    glyphs.Write({0, 0, 2, 2}, std::array<std::uint8_t, 4>{255, 255, 255, 255});
    // A picture made at run time keeps its texels packed, rows from the top.
    Bitmap halves(2, 4, Pixel::From(Red));
    // The first four pixels are the upper two of four rows, which is why the point at height 75 is
    // green and the one at 25 red. Rows restored upside down would swap them.
    std::fill(halves.Pixels.begin(), halves.Pixels.begin() + 4, Pixel::From(Green));
    const Texture downloaded(halves);
    bool isShown = true;
    Sketch::Add([&](DrawList& list) {
        if (isShown) {
            list.AddQuad(&baked, {{0, 0}, {50, 100}}, baked.GetUv({0, 0, 4, 4}));
            list.AddQuad(&downloaded, {{50, 0}, {100, 100}}, downloaded.GetUv({0, 0, 2, 4}));
            list.AddQuad(&glyphs, {{100, 0}, {200, 100}}, glyphs.GetUv({0, 0, 2, 2}), Green);
        }
    });
    const auto showsAll = [](const Screenshot& shot) {
        EXPECT_TRUE(shot.Shows({25, 50}, Red));
        EXPECT_TRUE(shot.Shows({75, 75}, Green));
        EXPECT_TRUE(shot.Shows({75, 25}, Red));
        EXPECT_TRUE(shot.Shows({150, 50}, Green));
    };
    showsAll(Screenshot());
    const int shownCopies = Rendering::GetStatistics().Textures;

    isShown = false;
    // One picture more than a texture may stay idle.
    for (int picture = 0; picture <= GlTextures::IdlePictures; ++picture) {
        Rendering::Capture(2);
    }
    Rendering::Capture(2);
    // Three for the baked page, the downloaded picture and the glyphs; any other texture in the
    // count stays.
    EXPECT_EQ(Rendering::GetStatistics().Textures, shownCopies - 3);

    isShown = true;
    showsAll(Screenshot());
}

TEST_F(DrawingTest, AtASceneSwitchWhatTheLastPicturesDidNotDrawLeavesTheDriverAtOnce) {
    const Texture hidden(Bitmap(8, 8, Pixel::From(Red)));
    const Texture shown(Bitmap(4, 2, Pixel::From(Green)));
    // 64 and 8 texels of four bytes each, 288 in all.
    constexpr std::int64_t BothBytes = (8 * 8 + 4 * 2) * 4;
    bool isHiddenDrawn = true;
    SketchOneBesideTheOther(hidden, isHiddenDrawn, shown);
    DrawPictures(1);
    EXPECT_EQ(Rendering::GetStatistics().TextureBytes, BothBytes);

    isHiddenDrawn = false;
    // Only half as many pictures as the release asks for, so the hidden texture still counts as in
    // use.
    DrawPictures(GlTextures::SwitchIdlePictures / 2);
    Rendering::ReleaseHiddenArt();
    DrawPictures(1);
    EXPECT_EQ(Rendering::GetStatistics().TextureBytes, BothBytes) << "drawn a moment ago";
    // By now it has been idle long enough, but the earlier request was spent on one picture and
    // does not wait for it.
    DrawPictures(GlTextures::SwitchIdlePictures);
    EXPECT_EQ(Rendering::GetStatistics().TextureBytes, BothBytes) << "only at the picture after a switch";

    Rendering::ReleaseHiddenArt();
    // The request is carried out while the next picture is drawn, so the count is read after one
    // more.
    DrawPictures(1);
    EXPECT_EQ(Rendering::GetStatistics().TextureBytes, 4 * 2 * 4);
    isHiddenDrawn = true;
    EXPECT_TRUE(Screenshot().Shows({50, 50}, Red));
}

TEST_F(DrawingTest, WhatAHiddenWindowDrewLeavesTheDriverOnceItHasClosed) {
    const Texture window(Bitmap(8, 8, Pixel::From(Red)));
    const Texture screen(Bitmap(4, 2, Pixel::From(Green)));
    bool isWindowDrawn = true;
    SketchOneBesideTheOther(window, isWindowDrawn, screen);
    constexpr std::int64_t ScreenBytes = 4 * 2 * 4;
    DrawPictures(1);
    Rendering::ReleaseHiddenArtLater();
    // It closes over some pictures.
    DrawPictures(GlTextures::SwitchIdlePictures);
    isWindowDrawn = false;
    // Together with the pictures drawn since the request, this makes one less than
    // `HiddenWindowPictures`. The next picture reaches the number, and the window's texture goes.
    DrawPictures(GlTextures::HiddenWindowPictures - GlTextures::SwitchIdlePictures - 1);
    EXPECT_GT(Rendering::GetStatistics().TextureBytes, ScreenBytes);
    DrawPictures(1);
    EXPECT_EQ(Rendering::GetStatistics().TextureBytes, ScreenBytes);
    // The screen's texture is drawn in every picture, so waiting longer must not take it away.
    DrawPictures(GlTextures::SwitchIdlePictures);
    EXPECT_EQ(Rendering::GetStatistics().TextureBytes, ScreenBytes);
}

TEST_F(DrawingTest, WithoutAWindowACaptureLetsTheDriverGoUntilTheNext) {
    const Texture picture(Bitmap(8, 8, Pixel::From(Red)));
    const bool isDrawn = true;
    // The same texture serves both quads, and the driver still holds it once: 8 * 8 * 4 = 256
    // bytes.
    SketchOneBesideTheOther(picture, isDrawn, picture);
    DrawPictures(1);
    const int drawCalls = Rendering::GetStatistics().DrawCalls;
    ASSERT_EQ(Rendering::GetStatistics().TextureBytes, 8 * 8 * 4);

    Rendering::ReleaseCaptureDriver();
    EXPECT_TRUE(Rendering::DescribeTextures().empty());
    EXPECT_EQ(Rendering::GetStatistics().TextureBytes, 0);
    EXPECT_EQ(Rendering::GetStatistics().DrawCalls, drawCalls) << "still those of the latest picture";
    EXPECT_TRUE(Screenshot().Shows({150, 50}, Red)) << "the next capture copies it anew";
}

TEST_F(DrawingTest, ASmallCaptureIsTheScreenScaledDown) {
    AddBox({{0, 0}, {100, 100}}, Red);
    AddBox({{100, 0}, {200, 100}}, Green);
    AddBox({{90, 40}, {110, 60}}, Blue);
    const Bitmap small = Rendering::Capture(50);
    ASSERT_EQ(small.Width, 50);
    ASSERT_EQ(small.Height, 25);
    // One pixel here stands for 4 x 4 of the screen. The blue box from 90, 40 to 110, 60 becomes
    // about 22 to 28 across and 10 to 15 down, so 25, 12 is inside it.
    EXPECT_EQ(small.At(5, 12), Pixel::From(Red));
    EXPECT_EQ(small.At(44, 12), Pixel::From(Green));
    EXPECT_EQ(small.At(25, 12), Pixel::From(Blue));
    EXPECT_EQ(Rendering::Capture(400).Width, 200) << "never larger than the screen";
}

TEST_F(DrawingTest, ClipsNestAndFillsCutTheSprite) {
    const Asset<Sprite> sprite = MakeSprite(Green);
    Sketch::Add([&](DrawList& list) {
        list.PushClip({{0, 0}, {50, 100}});
        // Narrows the first clip instead of replacing it, which leaves 20 to 50 across and 20 to
        // 80 up. The point 60, 50 is inside this one alone and must stay black.
        list.PushClip({{20, 20}, {80, 80}});
        list.AddRect(Everywhere, Red);
        // The sprite below starts at x = 100, outside both clips, and would not show if they were
        // still on.
        list.PopAllClips();
        // The three corners take the lower right half of the sprite, so 190, 10 is green and 110,
        // 90 is left out.
        list.AddSpritePart(*sprite, {{100, 0}, {200, 100}}, std::array<Vector2, 3>{{{0, 0}, {2, 0}, {2, 2}}});
    });
    const Screenshot shot;
    EXPECT_TRUE(shot.Shows({30, 50}, Red));
    EXPECT_TRUE(shot.Shows({190, 10}, Green));
    for (const Vector2 outside : {Vector2{10, 50}, {60, 50}, {30, 90}, {110, 90}}) {
        EXPECT_TRUE(shot.Shows(outside, Black));
    }
}

TEST_F(DrawingTest, AGlyphWrittenAfterTheUploadShows) {
    Texture page(2, 2, TextureFormat::Coverage);
    Sketch::Add([&](DrawList& list) { list.AddQuad(&page, Everywhere, page.GetUv({0, 0, 2, 2}), Green); });
    // This picture copies the page while it is still empty, so the write below has to reach a copy
    // that the driver already has.
    EXPECT_TRUE(Screenshot().Shows({195, 5}, Black));
    // Column 1, row 1 is the lower right texel, as rows count from the top. The points checked are
    // near the corners, where filtering mixes in no neighbour.
    page.Write({1, 1, 1, 1}, std::array<std::uint8_t, 1>{255});
    const Screenshot shot;
    EXPECT_TRUE(shot.Shows({195, 5}, Green));
    EXPECT_TRUE(shot.Shows({195, 95}, Black));
}

TEST_F(DrawingTest, AGlyphPageReadsWholeWithItsUnwrittenRowsClear) {
    // Taller than a strip, with a texel written in the second strip and none below it.
    constexpr int Width = 3;
    constexpr int Height = 150;
    Texture page(Width, Height, TextureFormat::Coverage);
    page.Write({1, 70, 1, 1}, std::array<std::uint8_t, 1>{200});
    std::vector<std::uint8_t> read;
    page.ReadRows([&](int firstRow, int rowCount, const std::uint8_t* strip) {
        // Each strip has to start at the row where the last one ended; a gap or a repeat would
        // show here.
        EXPECT_EQ(firstRow * Width, static_cast<int>(read.size()));
        read.insert(read.end(), strip, strip + rowCount * Width);
    });
    ASSERT_EQ(read.size(), static_cast<size_t>(Width * Height));
    EXPECT_EQ(read[70 * Width + 1], 200);
    // All but the one written texel: 3 * 150 - 1 = 449 zeros.
    EXPECT_EQ(std::ranges::count(read, 0), Width * Height - 1);
}

TEST_F(DrawingTest, AGlyphPageShrunkByAQuarterShowsTheAverageOfItsTexels) {
    // As on the baked page above, but of one byte a texel, and of a side whose quarter is odd.
    constexpr int Side = 68;
    Texture page(Side, Side, TextureFormat::Coverage);
    // Starts as all zeros, so only one texel in each block of 4 x 4 is covered. The quad is 68 / 4
    // = 17 pixels wide.
    std::vector<std::uint8_t> texels(Side * Side);
    for (int y = 0; y < Side; y += 4) {
        for (int x = 0; x < Side; x += 4) {
            texels[y * Side + x] = 255;
        }
    }
    page.Write({0, 0, Side, Side}, texels);
    Sketch::Add([&](DrawList& list) {
        list.AddQuad(&page, {{0, 0}, {Side / 4, Side / 4}}, page.GetUv({0, 0, Side, Side}), White);
    });
    const Screenshot shot;
    for (const Vector2 point : {Vector2{1, 1}, {8, 8}, {15, 3}}) {
        // White at a coverage of one sixteenth over black gives the same grey as the opaque page.
        EXPECT_TRUE(shot.Shows(point, Color{1.0f / 16, 1.0f / 16, 1.0f / 16}));
    }
}

TEST_F(DrawingTest, DecodesPicturesButNotOtherBytes) {
    const std::filesystem::path file = DataFolder.Path() / "picture.png";
    Bitmap(3, 2, {128, 0, 0, 128}).SavePng(file);
    const std::string png = ReadFile(file);
    EXPECT_EQ(Bitmap::Decode(png).value().At(2, 1), (Pixel{128, 0, 0, 128}));
    // The signature of a PNG takes 8 bytes and its header chunk 25. So 40 bytes keep a whole
    // header and lose the pixels, and the cut at 33 below puts the false chunk straight after the
    // header.
    EXPECT_FALSE(Sprite::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Sprite::Decode("<html>"));
    // A chunk that claims two gigabytes in a file of a few bytes is refused before the decoder reads on and on.
    EXPECT_FALSE(Sprite::Decode(png.substr(0, 33) +
                                std::string("\x7f\xff\xff\xff"
                                            "bKGD",
                                            8) +
                                png.substr(33)));
    // One pixel too wide but only one high, so it has to be refused for its side and not for the
    // memory it takes.
    Bitmap(Bitmap::MaxSide + 1, 1).SavePng(file);
    EXPECT_FALSE(Sprite::Decode(ReadFile(file)));
}

}  // namespace
}  // namespace Testing
