#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

/// A colour in four bytes, with its alpha multiplied in.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static Pixel From(Color color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory: rows from the top.
struct Bitmap {
    /// The longest side that every graphics driver accepts in practice.
    static constexpr int MaxSide = 4096;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Nothing when the bytes are not a PNG or JPEG file, or hold a picture with a side over `MaxSide`.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    bool IsOpaque() const;
};

}  // namespace Engine
