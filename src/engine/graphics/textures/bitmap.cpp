#include "engine/graphics/textures/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/math/scalar.h"

namespace Engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(fraction > 0 ? std::min(fraction, 1.0f) * 255 + 0.5f : 0);
}

int ReadBigEndian16(std::string_view bytes, size_t at) {
    return at + 2 <= bytes.size() ? static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1])
                                  : 0;
}

bool AreSidesAllowed(int first, int second) {
    return std::max(first, second) <= Bitmap::MaxSide;
}

// A small file can claim a huge picture, so the headers are read before a decoder allocates anything.

/// The decoder skips a chunk that it does not want by reading on for as long as the chunk says, up to two gigabytes,
/// even past the end of a file of a few bytes: so every chunk must lie within the file, up to the last one.
bool AreChunksWithinFile(std::string_view bytes) {
    constexpr size_t SignatureSize = 8;
    constexpr size_t FrameSize = 12;  // the length, the type and the checksum
    for (size_t at = SignatureSize; at + FrameSize <= bytes.size();) {
        const auto length = static_cast<std::uint32_t>(ReadBigEndian16(bytes, at)) << 16 |
                            static_cast<std::uint32_t>(ReadBigEndian16(bytes, at + 2));
        if (length > bytes.size() - at - FrameSize) {
            return false;
        }
        if (bytes.substr(at + 4, 4) == "IEND") {
            return true;
        }
        at += FrameSize + length;
    }
    return false;
}

bool IsPngOfAllowedSize(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && ReadBigEndian16(bytes, 16) == 0 && ReadBigEndian16(bytes, 20) == 0 &&
           AreSidesAllowed(ReadBigEndian16(bytes, 18), ReadBigEndian16(bytes, 22)) && AreChunksWithinFile(bytes);
}

bool IsJpegOfAllowedSize(std::string_view bytes) {
    constexpr int StartOfImage = 0xffd8;
    constexpr int BaselineFrame = 0xffc0;
    constexpr int ProgressiveFrame = 0xffc2;
    if (ReadBigEndian16(bytes, 0) != StartOfImage) {
        return false;
    }
    for (size_t at = 2; ReadBigEndian16(bytes, at) >= BaselineFrame; at += 2 + ReadBigEndian16(bytes, at + 2)) {
        if (ReadBigEndian16(bytes, at) <= ProgressiveFrame) {
            return AreSidesAllowed(ReadBigEndian16(bytes, at + 5), ReadBigEndian16(bytes, at + 7));
        }
    }
    return false;
}

SurfacePointer DecodeSurface(std::string_view bytes) {
    if (!IsPngOfAllowedSize(bytes) && !IsJpegOfAllowedSize(bytes)) {
        return nullptr;
    }
    const SurfacePointer decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!decoded || !AreSidesAllowed(decoded->w, decoded->h)) {
        return nullptr;
    }
    return SurfacePointer(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

Pixel Pixel::From(Color color) {
    const float alpha = Clamp01(color.A);
    return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha), ToByte(alpha)};
}

Color Pixel::ToColor() const {
    const float alpha = A;
    return A == 0 ? Color::Clear() : Color{R / alpha, G / alpha, B / alpha, alpha / 255};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const SurfacePointer surface = DecodeSurface(bytes);
    if (!surface) {
        return std::nullopt;
    }
    Bitmap bitmap(surface->w, surface->h);
    // SDL offers this for one format only, but it treats the three colour bytes alike.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels.data(), bitmap.Width * 4);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<Pixel> straight = Pixels;
    for (Pixel& pixel : straight) {
        if (pixel.A != 255) {
            const Color color = pixel.ToColor();
            pixel = {ToByte(color.R), ToByte(color.G), ToByte(color.B), pixel.A};
        }
    }
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), Width, Height, 32, Width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(Pixels, [](Pixel pixel) { return pixel.A == 255; });
}

}  // namespace Engine
