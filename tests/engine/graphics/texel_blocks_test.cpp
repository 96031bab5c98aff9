/*
 * Packs small pictures into blocks, unpacks them and measures how far each channel has moved. A
 * picture is a function from column and row to a texel, written out row by row as four bytes a
 * texel, so that the same index finds a channel before and after. Inputs too short for the size
 * they claim must throw.
 */
#include "engine/graphics/textures/texel_blocks.h"

#include <array>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Engine;
using Texel = std::array<std::uint8_t, 4>;

struct Picture {
    const char* Name;
    int Width;
    int Rows;
    std::function<Texel(int x, int y)> At;
    /// The most that a channel may be off by.
    int Tolerance;
};

/// Colours with their alpha multiplied in, as the atlases hold them.
Texel Premultiplied(int red, int green, int blue, int alpha) {
    // The division drops the fraction: 250 at alpha 36 gives 9000 / 255 = 35. A colour thus never
    // exceeds its alpha.
    const auto times = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    return {times(red), times(green), times(blue), static_cast<std::uint8_t>(alpha)};
}

TEST(TexelBlocksTest, PackedTexelsComeBackCloseAndClearOrOpaqueOnesExactly) {
    // The fading edge reaches an alpha of 7 * 36 = 252, so it fits a byte and is never quite
    // opaque. Its first column, with alpha 0, must come back exactly.
    const Picture pictures[] = {
        {"a flat colour that five and six bits hold", 4, 4, [](int, int) { return Texel{255, 0, 0, 255}; }, 0},
        {"clear beside opaque, in blocks cut short", 6, 5,
         [](int x, int) { return x < 3 ? Texel{} : Texel{40, 120, 200, 255}; }, 4},
        {"an edge fading out", 8, 4, [](int x, int) { return Premultiplied(250, 200, 60, x * 36); }, 8},
        {"a soft shadow over clear texels", 8, 8,
         [](int x, int y) { return x + y < 4 ? Texel{} : Premultiplied(20, 10, 0, 10 * (x + y)); }, 6},
    };
    for (const Picture& picture : pictures) {
        std::vector<std::uint8_t> texels;
        for (int y = 0; y < picture.Rows; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const Texel texel = picture.At(x, y);
                texels.insert(texels.end(), texel.begin(), texel.end());
            }
        }
        const std::vector<std::uint8_t> blocks = TexelBlocks::Pack(texels, picture.Width, picture.Rows);
        EXPECT_EQ(blocks.size(), TexelBlocks::CountBytes(picture.Width, picture.Rows)) << picture.Name;
        const std::vector<std::uint8_t> unpacked = TexelBlocks::Unpack(blocks, picture.Width, picture.Rows);
        // Stops the test here on a mismatch, as the loop below reads both vectors by one index.
        ASSERT_EQ(unpacked.size(), texels.size()) << picture.Name;
        for (size_t at = 0; at < texels.size(); at += 4) {
            const std::uint8_t alpha = texels[at + 3];
            // The two ends of alpha may not drift: a clear texel must not begin to show, nor an
            // opaque one to let light through.
            const bool isExact = alpha == 0 || alpha == 255;
            for (size_t channel = 0; channel < 4; ++channel) {
                // A clear texel must stay black too: its colour would be added to what lies below.
                const bool mustBeExact = channel == 3 ? isExact : alpha == 0;
                // Bytes are widened to `int` before the subtraction, so the difference may be
                // negative and does not wrap.
                const int error = std::abs(unpacked[at + channel] - texels[at + channel]);
                EXPECT_LE(error, mustBeExact ? 0 : picture.Tolerance)
                    << picture.Name << ", texel " << at / 4 << ", channel " << channel;
            }
        }
    }
}

TEST(TexelBlocksTest, RefusesTexelsOrBlocksTooFewForTheirRows) {
    // 64 bytes, enough for 16 texels. Five rows of four would need 80 bytes, and a picture of 8 x
    // 4 twice the blocks that 4 x 4 gives.
    const std::vector<std::uint8_t> texels(4 * 4 * 4);
    EXPECT_THROW(TexelBlocks::Pack(texels, 4, 5), std::invalid_argument);
    EXPECT_THROW(TexelBlocks::Unpack(TexelBlocks::Pack(texels, 4, 4), 8, 4), std::invalid_argument);
}

}  // namespace
}  // namespace Testing
