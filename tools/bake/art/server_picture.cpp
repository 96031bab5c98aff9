/*
 * Draws the one sprite behind a key and encodes it as the bytes of a PNG file. The drawing becomes
 * texels first, then Cairo encodes them and hands the result piece by piece to AppendBytes, which
 * gathers it in a string. A key without exactly one drawing, or a failure in Cairo, ends in an
 * ArtError.
 */
#include "tools/bake/art/server_picture.h"

#include <cairo.h>

#include "tools/bake/art/art_library.h"
#include "tools/bake/art/raster.h"

namespace Bake {
namespace {

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string DrawServerPicture(const ArtLibrary& library, const std::string& key) {
    const std::vector<Drawing> drawings = library.GetDrawings(key);
    if (drawings.size() != 1) {
        throw ArtError(1, "a picture of the content folder holds exactly one sprite");
    }
    Raster raster = Raster::Draw(drawings.front());
    return WritePng(raster);
}

std::string WritePng(Raster& raster) {
    const int width = raster.Shape.Width;
    // The surface borrows the texels instead of copying them, so the raster must outlive it. A
    // surface that could not be made carries its error into the status of the write below, so one
    // test covers both calls.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(raster.Texels.data()), CAIRO_FORMAT_ARGB32, width, raster.Shape.Height,
        cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width));
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, AppendBytes, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw ArtError(1, std::string("the picture cannot be written as PNG: ") + cairo_status_to_string(status));
    }
    return png;
}

}  // namespace Bake
