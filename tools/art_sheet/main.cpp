// Draws sprites side by side with their keys, frames, pivots and slices, as the bake would make them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include <cairo.h>

#include "tools/bake/art/raster.h"

namespace {

using namespace Bake;
using Engine::Rect;
using Engine::Vector2;

constexpr float SheetWidth = 1600;
constexpr float Gap = 14;
constexpr float LabelHeight = 16;
// An estimate for any letter of a label: a key of 20 letters claims 130 pixels.
constexpr float LetterWidth = 6.5f;

// Frame is the sprite's place on the sheet. It is unset until LayOut fills it, and both paint
// functions depend on it.
struct Tile {
    Drawing Source;
    Raster Picture;
    Rect Frame;
};

/// Prints a fault instead of stopping at it.
template <class Work>
bool Attempt(const std::string& key, const Work& work) {
    try {
        work();
        return true;
    } catch (const ArtError& error) {
        // Only art errors are caught here; other exceptions pass on to the caller.
        std::cerr << key << ".svg:" << error.Line << ": " << error.what() << "\n";
        return false;
    }
}

std::set<std::string> ReadFolder(const std::filesystem::path& folder, ArtLibrary& library) {
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") {
            const std::string key = entry.path().lexically_relative(folder).replace_extension().string();
            std::ostringstream text;
            // The temporary stream lives until the end of this statement, long enough for its
            // buffer to be read.
            text << std::ifstream(entry.path()).rdbuf();
            Attempt(key, [&] { library.Add(key, text.str()); });
            // The key is kept even when its file had a fault. The set also sorts the keys, which
            // gives the sheet its order.
            keys.insert(key);
        }
    }
    return keys;
}

/// In rows; answers the sheet's height.
float LayOut(std::vector<Tile>& tiles) {
    // The corner is where the next tile goes. The bottom lies under the lowest tile so far, with
    // its label and gap, so it serves as the start of the next row and at last as the height.
    Vector2 corner{Gap, Gap};
    float bottom = 0;
    for (Tile& tile : tiles) {
        const Vector2 natural = tile.Picture.Shape.Size;
        // Sprites are enlarged by 1.5 unless that is too wide for the sheet: one 100 wide takes
        // 150, but one 2000 wide is scaled by 0.786 to fill the 1572 between the gaps.
        const Vector2 size = natural * std::min(1.5f, (SheetWidth - 2 * Gap) / natural.X);
        // A small sprite with a long key takes the width of its label, so that labels in a row do
        // not overlap.
        const float width = std::max(size.X, LetterWidth * static_cast<float>(tile.Source.Key.size()));
        if (corner.X + width > SheetWidth) {
            corner = {Gap, bottom};
        }
        tile.Frame = {corner, corner + size};
        corner.X += std::ceil(width) + Gap;
        bottom = std::max(bottom, std::ceil(tile.Frame.Max.Y) + LabelHeight + Gap);
    }
    return bottom;
}

void PaintPicture(cairo_t* cairo, Tile& tile) {
    const RasterShape& shape = tile.Picture.Shape;
    // Content is held in fractions of the sprite with y upwards, while the sheet's y runs
    // downwards. Content that reaches up to 0.9 in a frame 100 high therefore starts 10 below its
    // top.
    const Vector2 corner = tile.Frame.At({shape.Content.Min.X, 1 - shape.Content.Max.Y});
    const Vector2 size = tile.Frame.Size() * shape.Content.Size();
    // Cairo draws straight from the tile's texels without copying them, so they must stay in place
    // until the surface is destroyed. A row takes four bytes a pixel.
    cairo_surface_t* picture =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(tile.Picture.Texels.data()),
                                            CAIRO_FORMAT_ARGB32, shape.Width, shape.Height, shape.Width * 4);
    cairo_save(cairo);
    // Moving comes before scaling, so the corner is still measured in the sheet's pixels.
    cairo_translate(cairo, corner.X, corner.Y);
    cairo_scale(cairo, double{size.X} / shape.Width, double{size.Y} / shape.Height);
    cairo_set_source_surface(cairo, picture, 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(picture);
}

void PaintMarks(cairo_t* cairo, const Tile& tile) {
    const RasterShape& shape = tile.Picture.Shape;
    const Engine::SpriteBorder& border = tile.Source.Border;
    // One zoom serves both axes because LayOut scales them alike.
    const float zoom = tile.Frame.Width() / shape.Size.X;
    const Rect middle{tile.Frame.Min + Vector2{border.Left, border.Top} * zoom,
                      tile.Frame.Max - Vector2{border.Right, border.Bottom} * zoom};
    cairo_set_line_width(cairo, 1);
    cairo_set_source_rgba(cairo, 0, 0, 0, 0.2);
    // Without borders the middle equals the frame. Both go into one path and one stroke, so the
    // translucent line does not darken where they meet.
    for (const Rect& rect : {tile.Frame, middle}) {
        cairo_rectangle(cairo, rect.Min.X, rect.Min.Y, rect.Width(), rect.Height());
    }
    cairo_stroke(cairo);

    const Vector2 pivot = tile.Frame.At({shape.Pivot.X, 1 - shape.Pivot.Y});
    cairo_set_source_rgb(cairo, 1, 0, 1);
    cairo_arc(cairo, pivot.X, pivot.Y, 2, 0, 2 * Engine::Pi);
    cairo_fill(cairo);

    cairo_set_source_rgb(cairo, 0, 0, 0);
    cairo_set_font_size(cairo, 11);
    cairo_move_to(cairo, tile.Frame.Min.X, tile.Frame.Max.Y + LabelHeight - 3);
    cairo_show_text(cairo, tile.Source.Key.c_str());
    // Showing text leaves a current point behind the label; clearing it keeps that point out of
    // the next path.
    cairo_new_path(cairo);
}

bool SaveSheet(std::vector<Tile>& tiles, const char* file) {
    // The layout comes first, as it gives the height the surface is made with and the frames the
    // tiles are painted in.
    const int height = static_cast<int>(LayOut(tiles));
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(SheetWidth), height);
    cairo_t* cairo = cairo_create(sheet);
    cairo_set_source_rgb(cairo, 0.66, 0.80, 0.48);
    cairo_paint(cairo);
    for (Tile& tile : tiles) {
        PaintPicture(cairo, tile);
        PaintMarks(cairo, tile);
    }
    const bool isSaved = cairo_surface_write_to_png(sheet, file) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    cairo_surface_destroy(sheet);
    return isSaved;
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 4) {
        std::cerr << "Usage: art_sheet ART_FOLDER OUTPUT.png KEY_PREFIX...\n";
        return 2;
    }
    ArtLibrary library;
    std::vector<Tile> tiles;
    bool isSound = true;
    // The whole folder is read before the first sprite is drawn, so a sprite can refer to art
    // whose key sorts after its own.
    for (const std::string& key : ReadFolder(arguments[1], library)) {
        // A key that matches several prefixes is still drawn once, and an empty prefix matches
        // every key.
        if (std::any_of(arguments + 3, arguments + count,
                        [&](const char* prefix) { return key.starts_with(prefix); })) {
            // A fault is remembered but does not end the loop. Drawings of this key that were
            // added before the fault stay on the sheet.
            isSound &= Attempt(key, [&] {
                for (const Drawing& drawing : library.GetDrawings(key)) {
                    tiles.push_back({drawing, Raster::Draw(drawing)});
                }
            });
        }
    }
    // With no tiles the sheet is not attempted, and the second test of tiles picks the message
    // that fits.
    if (tiles.empty() || !SaveSheet(tiles, arguments[2])) {
        std::cerr << (tiles.empty() ? "No sprite matches\n" : "Cannot write the sheet\n");
        return 1;
    }
    // The sheet is written in spite of faults in the art, and the exit code reports them.
    return isSound ? 0 : 1;
}
