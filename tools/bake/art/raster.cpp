/*
 * Draws a sprite's markup with librsvg and cairo, and works out how the texels lie in the sprite.
 * A drawing without a frame is first measured, then rendered with room to spare; the raster is
 * trimmed to its ink either way. Until the last step everything has Y pointing down as in SVG; the
 * finished shape has fractions that count from the bottom. Faults are thrown with the drawing's
 * line.
 */
#include "tools/bake/art/raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "engine/graphics/textures/bitmap.h"

namespace Bake {
namespace {

using Engine::Rect;
using Engine::Vector2;
using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error and frees it, so the message is copied first. Null means success.
void ThrowIfFailed(GError* error, const Drawing& drawing) {
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw ArtError(drawing.Line, message);
    }
}

SvgHandle OpenSvg(const Drawing& drawing, const Rect& frame) {
    // The frame is stretched to the whole viewport, so that a size rounded up to whole texels
    // leaves no bare strip. The id "all" is for measuring; composed markup names its own copies
    // n0, n1 and so on.
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}" )"
        R"(preserveAspectRatio="none"><g id="all">{}</g></svg>)",
        frame.Min.X, frame.Min.Y, frame.Width(), frame.Height(), drawing.Markup);
    GError* error = nullptr;
    SvgHandle svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  &g_object_unref);
    ThrowIfFailed(error, drawing);
    return svg;
}

/// Around the shapes, with room for the blurs and shadows that the measurement leaves out.
Rect FindRoomyFrame(const Drawing& drawing) {
    // The viewport equals the viewBox, so the measured lengths are in the drawing's own units.
    constexpr RsvgRectangle Viewport{0, 0, 16, 16};
    const SvgHandle svg = OpenSvg(drawing, {{0, 0}, Vector2(Viewport.width, Viewport.height)});
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(svg.get(), "#all", &Viewport, &ink, nullptr, &error);
    ThrowIfFailed(error, drawing);
    const double margin = drawing.Markup.find("<filter") != std::string::npos ? 48 : 4;
    // Even corners give an even length, which at a scale of 1.5 is a whole number of texels: 26
    // becomes 39, with no stretching.
    const auto even = [](double length) { return static_cast<float>(2 * std::round(length / 2)); };
    return {{even(ink.x - margin), even(ink.y - margin)},
            {even(ink.x + ink.width + margin), even(ink.y + ink.height + margin)}};
}

Raster Render(const Drawing& drawing, const Rect& frame) {
    const Vector2 size = frame.Size() * drawing.Scale;
    // Put as a negation, this also refuses a NaN, and it comes before the casts and the allocation
    // that rely on it.
    if (!(size.X >= 1 && size.Y >= 1 && std::max(size.X, size.Y) <= Engine::Bitmap::MaxSide)) {
        throw ArtError(drawing.Line, fmt::format("a side must have from 1 to {} texels; see the frame and data-scale",
                                                 Engine::Bitmap::MaxSide));
    }
    const int width = static_cast<int>(std::ceil(size.X));
    const int height = static_cast<int>(std::ceil(size.Y));
    Raster raster{{.Width = width, .Height = height}, std::vector<std::uint32_t>(static_cast<size_t>(width) * height)};
    const SvgHandle svg = OpenSvg(drawing, frame);

    // The surface draws straight into the vector, which starts out transparent. A row has no
    // padding, as its texels take 4 bytes each.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<guint8*>(raster.Texels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(svg.get(), cairo, &viewport, &error);
    // Both are released before the check, which may throw, and before the texels are handed on.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    ThrowIfFailed(error, drawing);
    return raster;
}

/// Cuts the raster down to its ink, and answers what is left in fractions from the upper left.
Rect Trim(Raster& raster) {
    // A transparent rim keeps the edges smooth when the sprite is turned or shrunk.
    constexpr int Rim = 2;
    const int width = raster.Shape.Width;
    const int height = raster.Shape.Height;
    int left = width - 1;
    int top = height - 1;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = &raster.Texels[static_cast<size_t>(y) * width];
        int first = 0;
        int end = width;
        // Cairo's colours are premultiplied, so a fully transparent texel is 0 as a whole.
        while (first < end && row[first] == 0) {
            ++first;
        }
        while (end > first && row[end - 1] == 0) {
            --end;
        }
        if (first < end) {
            left = std::min(left, first);
            right = std::max(right, end);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Ink in columns 10 to 19 of 100 keeps 8 to 21. Without any ink the starting values leave a
    // small transparent corner, 3 by 3 texels for a raster of 100 by 100, so the result is never
    // empty.
    right = std::min(std::max(right, left) + Rim, width);
    bottom = std::min(std::max(bottom, top) + Rim, height);
    left = std::max(left - Rim, 0);
    top = std::max(top - Rim, 0);

    std::vector<std::uint32_t> kept;
    for (int y = top; y < bottom; ++y) {
        const auto row = raster.Texels.begin() + static_cast<ptrdiff_t>(y) * width;
        kept.insert(kept.end(), row + left, row + right);
    }
    raster = {{.Width = right - left, .Height = bottom - top}, std::move(kept)};
    // These are fractions of the raster before it was cut, whose sides were saved above.
    const auto fractionOf = [&](float x, float y) { return Vector2(x / width, y / height); };
    return {fractionOf(left, top), fractionOf(right, bottom)};
}

}  // namespace

Raster Raster::Draw(const Drawing& drawing) {
    Rect frame = drawing.Frame ? *drawing.Frame : FindRoomyFrame(drawing);
    Raster raster = Render(drawing, frame);
    Rect kept = Trim(raster);
    // Without a given frame, the sprite shrinks to what was kept, which then fills it. A given
    // frame stays, and the content tells which part of it has texels.
    if (!drawing.Frame) {
        frame = {frame.At(kept.Min), frame.At(kept.Max)};
        kept = {{0, 0}, {1, 1}};
    }
    // A frame of "0 0 64 32" has its pivot in the middle, at 32, 16. Other drawings turn about
    // their origin: in "-32 -60 64 64" that is 0.5 across and 4 / 64 = 0.0625 up.
    const bool startsAtOrigin = drawing.Frame && frame.Min == Vector2{};
    const Vector2 pivot = drawing.Pivot.value_or(startsAtOrigin ? frame.Center() : Vector2{});
    raster.Shape.Size = frame.Size();
    raster.Shape.Pivot = {(pivot.X - frame.Min.X) / frame.Width(), (frame.Max.Y - pivot.Y) / frame.Height()};
    // Turning Y over swaps the two edges: 0.25 to 0.5 from the top is 0.5 to 0.75 from the bottom.
    raster.Shape.Content = {{kept.Min.X, 1 - kept.Max.Y}, {kept.Max.X, 1 - kept.Min.Y}};
    return raster;
}

}  // namespace Bake
