#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// Each texel of `to` the rounded mean of the two by two below it. With the number of channels known here, the
/// compiler keeps the channels of a texel apart without dividing for each byte, which a page of some megabytes felt.
template <int Channels>
void HalveRows(const std::uint8_t* texels, int width, int halfRows, std::uint8_t* to) {
    const int halfWidth = width / 2;
    const size_t rowSize = static_cast<size_t>(width) * Channels;
    for (int y = 0; y < halfRows; ++y) {
        const std::uint8_t* above = texels + 2 * y * rowSize;
        const std::uint8_t* below = above + rowSize;
        for (int x = 0; x < halfWidth; ++x) {
            for (int channel = 0; channel < Channels; ++channel) {
                const int from = 2 * x * Channels + channel;
                *to++ = static_cast<std::uint8_t>(
                    (above[from] + above[from + Channels] + below[from] + below[from + Channels] + 2) / 4);
            }
        }
    }
}

}  // namespace Engine
