/*
 * Packs four-byte texels into 16-byte blocks of four by four, and unpacks them. For each block,
 * Pack gathers the texels, fits the alpha and the colour apart from each other, and writes eight
 * bytes for each. The fits measure their error on the levels and points from GetAlphaLevels and
 * GetColourPoints, which UnpackBlock reads with too, so the error is what Unpack will show. The
 * colour fit is a chain in which a later candidate replaces an earlier one only when its error is
 * less, except for the last step, which forces a black end. Nothing is shared between blocks.
 */
#include "engine/graphics/textures/texel_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Engine::TexelBlocks {
namespace {

constexpr int Texels = Side * Side;
constexpr int Channels = 4;
constexpr int AlphaChannel = 3;
// Two end levels of a byte each, then 16 indices of three bits: 2 + 48 / 8 = 8. The colour takes
// the other half of BlockBytes.
constexpr size_t AlphaBytes = 8;

using Colour = std::array<float, 3>;
using Block = std::array<std::array<std::uint8_t, Channels>, Texels>;

/// The texels of the block at `blockX`, `blockY`; those past the last column or row repeat it.
Block GatherBlock(std::span<const std::uint8_t> texels, int width, int rowCount, int blockX, int blockY) {
    Block block{};
    for (int texel = 0; texel < Texels; ++texel) {
        // Texels are numbered along the rows, so texel 6 is column 2 of row 1. At a width of 6,
        // block 1 reads columns 4, 5, 5 and 5.
        const int x = std::min(blockX * Side + texel % Side, width - 1);
        const int y = std::min(blockY * Side + texel / Side, rowCount - 1);
        const size_t at = (static_cast<size_t>(y) * width + x) * Channels;
        std::copy_n(&texels[at], Channels, block[texel].begin());
    }
    return block;
}

// --- Alpha
// ------------------------------------------------------------------------------------------------------------

/// Two end levels and the six or eight levels they give: eight between them when the first is the greater, otherwise
/// six between them, then fully clear and fully opaque.
std::array<int, 8> GetAlphaLevels(int first, int second) {
    // A level's place here is the index stored for it, so the order is part of the format.
    std::array<int, 8> levels{first, second};
    if (first > second) {
        for (int step = 1; step <= 6; ++step) {
            // Ends of 255 and 0 give 218, 182, 145, 109, 72 and 36 at indices 2 to 7.
            levels[step + 1] = ((7 - step) * first + step * second) / 7;
        }
    } else {
        for (int step = 1; step <= 4; ++step) {
            // Ends of 50 and 100 give 60, 70, 80 and 90. Equal ends come this way too, and the
            // four between are then that same level.
            levels[step + 1] = ((5 - step) * first + step * second) / 5;
        }
        levels[6] = 0;
        levels[7] = std::numeric_limits<std::uint8_t>::max();
    }
    return levels;
}

// The order of the ends selects the way the levels spread, so they cannot be swapped without
// choosing the indices anew. Indices holds three bits a texel, texel 0 the lowest. Error is a sum
// of squares, at most 16 * 255 * 255 = 1,040,400, which an int holds.
struct AlphaFit {
    int First = 0;
    int Second = 0;
    std::uint64_t Indices = 0;
    int Error = std::numeric_limits<int>::max();
};

AlphaFit FitAlphaLevels(const Block& block, int first, int second) {
    const std::array<int, 8> levels = GetAlphaLevels(first, second);
    AlphaFit fit{first, second, 0, 0};
    for (int texel = 0; texel < Texels; ++texel) {
        const int alpha = block[texel][AlphaChannel];
        const auto distance = [alpha](int level) { return std::abs(level - alpha); };
        // The first of equally near levels wins, so a block of one alpha gets index 0 throughout.
        const auto nearest = std::ranges::min_element(levels, {}, distance);
        // Widened before the shift, because texel 15 lands at bit 45, past the end of a 32-bit
        // number.
        fit.Indices |= static_cast<std::uint64_t>(nearest - levels.begin()) << (3 * texel);
        fit.Error += distance(*nearest) * distance(*nearest);
    }
    return fit;
}

/// Of the two ways to spread the levels, the nearer: between the least and the most alpha, or between those of the
/// texels that are neither clear nor opaque, which keep those two exact.
AlphaFit FitAlpha(const Block& block) {
    constexpr int Opaque = std::numeric_limits<std::uint8_t>::max();
    int least = Opaque;
    int most = 0;
    int leastBetween = Opaque;
    int mostBetween = 0;
    for (const auto& texel : block) {
        const int alpha = texel[AlphaChannel];
        least = std::min(least, alpha);
        most = std::max(most, alpha);
        if (alpha != 0 && alpha != Opaque) {
            leastBetween = std::min(leastBetween, alpha);
            mostBetween = std::max(mostBetween, alpha);
        }
    }
    // The greater goes first, which selects the eight levels. When both are equal the other way is
    // taken, but the ends still match exactly.
    AlphaFit best = FitAlphaLevels(block, most, least);
    // The second test fails when no texel lies between clear and opaque, as the two then keep
    // their starting values of 255 and 0.
    if (best.Error > 0 && leastBetween <= mostBetween) {
        // The lesser goes first, which selects six levels with exact 0 and 255. For alphas of 0,
        // 100, 104 and 255 the first fit puts both middle ones at 109, while this one hits all
        // four.
        const AlphaFit between = FitAlphaLevels(block, leastBetween, mostBetween);
        best = between.Error < best.Error ? between : best;
    }
    return best;
}

void WriteAlpha(const AlphaFit& fit, std::uint8_t* to) {
    to[0] = static_cast<std::uint8_t>(fit.First);
    to[1] = static_cast<std::uint8_t>(fit.Second);
    // The lowest byte goes first, as UnpackBlock expects. An index may straddle two bytes: that of
    // texel 2 takes bits 6 to 8.
    for (size_t byte = 0; byte < AlphaBytes - 2; ++byte) {
        to[byte + 2] = static_cast<std::uint8_t>(fit.Indices >> (8 * byte));
    }
}

// --- Colour
// -----------------------------------------------------------------------------------------------------------

/// Five bits of red, six of green and five of blue, red the highest.
std::uint16_t Quantise(const Colour& colour) {
    const auto bits = [](float value, int most) {
        // The clamp matters, because ends computed along a line or by least squares can fall
        // outside 0 to 255 and would spill into the neighbouring channel's bits. A value of 128
        // becomes 16 of 31.
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 255.0f) * most / 255));
    };
    return static_cast<std::uint16_t>(bits(colour[0], 31) << 11 | bits(colour[1], 63) << 5 | bits(colour[2], 31));
}

// Widens each channel to eight bits by repeating its top bits at the bottom, so that the range
// ends stay exact: 31 becomes 248 + 7 = 255, and 0 stays 0. A plain shift would leave white at
// 248.
std::array<int, 3> Expand(std::uint16_t packed) {
    const int red = packed >> 11;
    const int green = (packed >> 5) & 63;
    const int blue = packed & 31;
    return {red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2};
}

/// The four colours of a line: its ends, then the points a third and two thirds of the way.
std::array<std::array<int, 3>, 4> GetColourPoints(std::uint16_t first, std::uint16_t second) {
    const std::array<int, 3> from = Expand(first);
    const std::array<int, 3> to = Expand(second);
    std::array<std::array<int, 3>, 4> points{from, to};
    for (size_t channel = 0; channel < 3; ++channel) {
        // The indices do not run in order along the line: from 255 to 0, the points are 255, 0,
        // 170 and 85. RefineColourLine's weights follow this same order.
        points[2][channel] = (2 * from[channel] + to[channel]) / 3;
        points[3][channel] = (from[channel] + 2 * to[channel]) / 3;
    }
    return points;
}

// The ends are packed by Quantise, and Indices holds two bits a texel, texel 0 the lowest. Error
// sums the squares of three channels, at most 3,121,200 for a block.
struct ColourFit {
    std::uint16_t First = 0;
    std::uint16_t Second = 0;
    std::uint32_t Indices = 0;
    int Error = std::numeric_limits<int>::max();
};

/// The first end is kept the greater, so that every driver reads the block as four colours.
ColourFit FitColourPoints(const Block& block, std::uint16_t first, std::uint16_t second) {
    // Swapping comes before the indices are chosen, so they match the stored order. Callers may
    // pass the ends either way round, but must then read them from the fit. Black packs to 0, the
    // least value, so a black end lands in Second.
    if (first < second) {
        std::swap(first, second);
    }
    const auto points = GetColourPoints(first, second);
    ColourFit fit{first, second, 0, 0};
    for (int texel = 0; texel < Texels; ++texel) {
        const auto distance = [&](const std::array<int, 3>& point) {
            int sum = 0;
            for (size_t channel = 0; channel < 3; ++channel) {
                const int difference = point[channel] - block[texel][channel];
                sum += difference * difference;
            }
            return sum;
        };
        const auto nearest = std::ranges::min_element(points, {}, distance);
        fit.Indices |= static_cast<std::uint32_t>(nearest - points.begin()) << (2 * texel);
        fit.Error += distance(*nearest);
    }
    return fit;
}

/// The direction in which the colours of the block spread most, by a few rounds of power iteration.
Colour FindMainAxis(const Block& block, const Colour& mean) {
    // The covariance of the channels, not divided by the number of texels: a common factor does
    // not turn the axis.
    std::array<std::array<float, 3>, 3> spread{};
    for (const auto& texel : block) {
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                spread[row][column] += (texel[row] - mean[row]) * (texel[column] - mean[column]);
            }
        }
    }
    Colour axis{1, 1, 1};
    constexpr int Rounds = 8;
    for (int round = 0; round < Rounds; ++round) {
        Colour next{};
        for (size_t row = 0; row < 3; ++row) {
            next[row] = spread[row][0] * axis[0] + spread[row][1] * axis[1] + spread[row][2] * axis[2];
        }
        const float length = std::max({std::abs(next[0]), std::abs(next[1]), std::abs(next[2])});
        // A block of one colour has no spread. Stopping here avoids a division by zero and leaves
        // the axis as it was.
        if (length <= 0) {
            break;
        }
        // Scaling by the largest part keeps the numbers from growing round after round. The axis
        // is therefore not of unit length, which FitColourLine allows for.
        axis = {next[0] / length, next[1] / length, next[2] / length};
    }
    return axis;
}

/// The ends of the line along the main axis through the colours' mean, from the colours farthest along it.
ColourFit FitColourLine(const Block& block) {
    Colour mean{};
    for (const auto& texel : block) {
        for (size_t channel = 0; channel < 3; ++channel) {
            mean[channel] += texel[channel] / static_cast<float>(Texels);
        }
    }
    const Colour axis = FindMainAxis(block, mean);
    // This is the square of the length. Dividing by it gives offsets in multiples of the axis:
    // along an axis of 1, 1, 1, a texel 30 above the mean in each channel gives 90 / 3 = 30, and
    // pointAt(30) returns to it.
    const float axisLength = axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2];
    float least = 0;
    float most = 0;
    for (const auto& texel : block) {
        const float along =
            ((texel[0] - mean[0]) * axis[0] + (texel[1] - mean[1]) * axis[1] + (texel[2] - mean[2]) * axis[2]) /
            std::max(axisLength, std::numeric_limits<float>::min());
        least = std::min(least, along);
        most = std::max(most, along);
    }
    const auto pointAt = [&](float along) {
        return Colour{mean[0] + axis[0] * along, mean[1] + axis[1] * along, mean[2] + axis[2] * along};
    };
    return FitColourPoints(block, Quantise(pointAt(most)), Quantise(pointAt(least)));
}

/// The ends that fit the colours best, by least squares, for the points that `fit` chose for each texel.
ColourFit RefineColourLine(const Block& block, const ColourFit& fit) {
    // The share of the first end in each of the points of GetColourPoints, by index. The two must
    // change together.
    constexpr std::array<float, 4> FirstWeights{1, 0, 2.0f / 3, 1.0f / 3};
    float firstFirst = 0;
    float firstSecond = 0;
    float secondSecond = 0;
    Colour towardFirst{};
    Colour towardSecond{};
    for (int texel = 0; texel < Texels; ++texel) {
        const float weight = FirstWeights[(fit.Indices >> (2 * texel)) & 3];
        const float rest = 1 - weight;
        firstFirst += weight * weight;
        firstSecond += weight * rest;
        secondSecond += rest * rest;
        for (size_t channel = 0; channel < 3; ++channel) {
            towardFirst[channel] += weight * block[texel][channel];
            towardSecond[channel] += rest * block[texel][channel];
        }
    }
    // The determinant of the two normal equations that the channels share. It vanishes when all
    // texels chose the same point, since one point cannot fix two ends: with index 0 throughout,
    // it is 16 * 0 - 0 * 0.
    const float determinant = firstFirst * secondSecond - firstSecond * firstSecond;
    if (std::abs(determinant) < 1e-6f) {
        return fit;
    }
    Colour first{};
    Colour second{};
    for (size_t channel = 0; channel < 3; ++channel) {
        first[channel] = (towardFirst[channel] * secondSecond - towardSecond[channel] * firstSecond) / determinant;
        second[channel] = (towardSecond[channel] * firstFirst - towardFirst[channel] * firstSecond) / determinant;
    }
    // Rounding the ends to their few bits can undo the gain, so the indices are chosen anew and
    // the old fit stays unless the error really drops.
    const ColourFit refined = FitColourPoints(block, Quantise(first), Quantise(second));
    return refined.Error < fit.Error ? refined : fit;
}

/// Where a block holds few colours, as the flat fills and outlines of drawn art do, the best line may run between two
/// of them, which the spread of all misses when a third pulls it aside.
ColourFit FitBetweenColours(const Block& block, ColourFit best) {
    constexpr size_t FewColours = 8;
    std::vector<std::uint16_t> colours;
    for (const auto& texel : block) {
        const auto channel = [&texel](size_t index) { return static_cast<float>(texel[index]); };
        // Colours are compared after rounding, so texels that differ by less than the format can
        // store count as one.
        const std::uint16_t colour = Quantise({channel(0), channel(1), channel(2)});
        if (std::ranges::find(colours, colour) == colours.end()) {
            // A ninth colour ends the search. Eight make at most 8 * 7 / 2 = 28 pairs to try,
            // which bounds the work for a block.
            if (colours.size() == FewColours) {
                return best;
            }
            colours.push_back(colour);
        }
    }
    for (size_t first = 0; first < colours.size() && best.Error > 0; ++first) {
        for (size_t second = first + 1; second < colours.size(); ++second) {
            const ColourFit fit = FitColourPoints(block, colours[first], colours[second]);
            best = fit.Error < best.Error ? fit : best;
        }
    }
    return best;
}

/// With a clear texel in the block, one end is black: the colours are multiplied by their alpha, so the colour of a
/// clear texel is added to what lies below it, and any but black would glow around the edges of a sprite.
ColourFit FitColour(const Block& block) {
    constexpr int Rounds = 2;
    ColourFit fit = FitColourLine(block);
    for (int round = 0; round < Rounds && fit.Error > 0; ++round) {
        fit = RefineColourLine(block, fit);
    }
    fit = FitBetweenColours(block, fit);
    const bool hasClear = std::ranges::any_of(block, [](const auto& texel) { return texel[AlphaChannel] == 0; });
    // Testing Second is enough, because FitColourPoints puts the lesser end there.
    if (!hasClear || fit.Second == 0) {
        return fit;
    }
    const auto brightness = [](std::uint16_t packed) {
        const std::array<int, 3> colour = Expand(packed);
        return colour[0] + colour[1] + colour[2];
    };
    // The greater packed number is not always the brighter: 0x0800 is a red of 8, yet it exceeds
    // 0x07ff, whose green and blue are both 255. Hence the sum of the expanded channels.
    const std::uint16_t kept = brightness(fit.First) >= brightness(fit.Second) ? fit.First : fit.Second;
    // The indices belonged to the old ends, so they are chosen again. This fit is taken even if
    // its error is greater.
    return FitColourPoints(block, kept, 0);
}

// Writes eight bytes, the lowest of each number first whatever the machine's own order: an end of
// 0xf800 becomes 00, then f8.
void WriteColour(const ColourFit& fit, std::uint8_t* to) {
    const std::array<std::uint32_t, 3> words{fit.First, fit.Second, fit.Indices};
    const std::array<int, 3> sizes{2, 2, 4};
    for (size_t word = 0; word < words.size(); ++word) {
        for (int byte = 0; byte < sizes[word]; ++byte) {
            *to++ = static_cast<std::uint8_t>(words[word] >> (8 * byte));
        }
    }
}

// --- Reading
// ----------------------------------------------------------------------------------------------------------

std::uint32_t ReadWord(const std::uint8_t* from, int bytes) {
    std::uint32_t word = 0;
    for (int byte = 0; byte < bytes; ++byte) {
        word |= static_cast<std::uint32_t>(from[byte]) << (8 * byte);
    }
    return word;
}

// Reads exactly BlockBytes from `from`, which the caller must make sure of. No flag tells how the
// alpha levels spread; the order of the first two bytes does.
Block UnpackBlock(const std::uint8_t* from) {
    const std::array<int, 8> alphaLevels = GetAlphaLevels(from[0], from[1]);
    std::uint64_t alphaIndices = 0;
    for (size_t byte = 0; byte < AlphaBytes - 2; ++byte) {
        alphaIndices |= static_cast<std::uint64_t>(from[byte + 2]) << (8 * byte);
    }
    const std::uint8_t* colour = from + AlphaBytes;
    const auto points = GetColourPoints(static_cast<std::uint16_t>(ReadWord(colour, 2)),
                                        static_cast<std::uint16_t>(ReadWord(colour + 2, 2)));
    const std::uint32_t colourIndices = ReadWord(colour + 4, 4);
    Block block{};
    for (int texel = 0; texel < Texels; ++texel) {
        const auto& point = points[(colourIndices >> (2 * texel)) & 3];
        block[texel] = {static_cast<std::uint8_t>(point[0]), static_cast<std::uint8_t>(point[1]),
                        static_cast<std::uint8_t>(point[2]),
                        static_cast<std::uint8_t>(alphaLevels[(alphaIndices >> (3 * texel)) & 7])};
    }
    return block;
}

}  // namespace

// Texels beyond the last row are ignored. Blocks do not depend on each other, so a picture may be
// packed in strips and the results joined, as long as each strip but the last has a multiple of
// four rows; otherwise repeated rows would end up in its middle.
std::vector<std::uint8_t> Pack(std::span<const std::uint8_t> texels, int width, int rowCount) {
    if (width <= 0 || rowCount <= 0 || texels.size() < static_cast<size_t>(width) * rowCount * Channels) {
        throw std::invalid_argument("TexelBlocks::Pack: the texels do not fill the rows");
    }
    // Cut-short blocks take full space: 6 by 5 texels need 2 * 2 blocks, 64 bytes.
    std::vector<std::uint8_t> blocks(CountBytes(width, rowCount));
    std::uint8_t* to = blocks.data();
    for (int blockY = 0; blockY < CountBlocks(rowCount); ++blockY) {
        for (int blockX = 0; blockX < CountBlocks(width); ++blockX) {
            const Block block = GatherBlock(texels, width, rowCount, blockX, blockY);
            WriteAlpha(FitAlpha(block), to);
            WriteColour(FitColour(block), to + AlphaBytes);
            to += BlockBytes;
        }
    }
    return blocks;
}

// The width must be the one that was packed, as it sets how many blocks make a row. The size is
// checked before any block is read, and the texels come back only as near as the fits came.
std::vector<std::uint8_t> Unpack(std::span<const std::uint8_t> blocks, int width, int rowCount) {
    if (width <= 0 || rowCount <= 0 || blocks.size() < CountBytes(width, rowCount)) {
        throw std::invalid_argument("TexelBlocks::Unpack: the blocks do not cover the rows");
    }
    std::vector<std::uint8_t> texels(static_cast<size_t>(width) * rowCount * Channels);
    const std::uint8_t* from = blocks.data();
    for (int blockY = 0; blockY < CountBlocks(rowCount); ++blockY) {
        for (int blockX = 0; blockX < CountBlocks(width); ++blockX) {
            const Block block = UnpackBlock(from);
            from += BlockBytes;
            for (int texel = 0; texel < Texels; ++texel) {
                const int x = blockX * Side + texel % Side;
                const int y = blockY * Side + texel / Side;
                // Drops the repeated texels of a cut-short block, which would otherwise land in
                // the next row or past the end: at a width of 6, columns 6 and 7 of block 1 are
                // skipped.
                if (x < width && y < rowCount) {
                    std::ranges::copy(block[texel], &texels[(static_cast<size_t>(y) * width + x) * Channels]);
                }
            }
        }
    }
    return texels;
}

}  // namespace Engine::TexelBlocks
