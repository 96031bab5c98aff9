/*
 * Reads an outline font through FreeType, gives its measures in ems and draws single glyphs as
 * coverage. The measures come from unscaled font units. `Rasterize` sets the size of the face that
 * all calls share, then makes the outline heavier, spreads it and turns it into a bitmap, in that
 * order, since the first two steps need an outline.
 */
#include "engine/text/fonts/font.h"

#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/assets/assets.h"

namespace Engine {

namespace {

const AssetType<Font> fontType;

/// Every font is drawn this much heavier, in ems, to stand up to the outlines of the art.
constexpr float ExtraWeight = 0.036f;

// FreeType counts in 1/64 of a pixel here: 1.5 pixels give 96.
FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * 64);
}

void Spread(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(shape->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Puts the outer border in place of `shape` and frees the old one.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
}

GlyphPicture CopyPicture(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& bitmap = drawn.bitmap;
    GlyphPicture picture{drawn.left, drawn.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int row = 0; row < picture.Height && picture.Width > 0; ++row) {
        // `pitch` is the step between rows and may exceed the width, so each row is copied without
        // its padding.
        const std::uint8_t* texels = bitmap.buffer + row * bitmap.pitch;
        picture.Texels.insert(picture.Texels.end(), texels, texels + picture.Width);
    }
    return picture;
}

}  // namespace

struct Font::Face {
    // This also closes the faces opened from the library, so `Handle` needs no call of its own.
    ~Face() { FT_Done_FreeType(Library); }

    float ToEms(FT_Pos units) const { return static_cast<float>(units) / Handle->units_per_EM; }

    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
};

Font::Font(const AssetData& data) : _data(data), _face(std::make_unique<Face>()) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(data.Bytes.data());
    // FreeType does not copy these bytes but reads them while the face is open, so they must
    // outlive it.
    if (FT_Init_FreeType(&_face->Library) != 0 ||
        FT_New_Memory_Face(_face->Library, bytes, std::ssize(data.Bytes), 0, &_face->Handle) != 0 ||
        !FT_IS_SCALABLE(_face->Handle)) {
        throw AssetError("Cannot read the font " + data.Key);
    }
}

Font::~Font() = default;

unsigned Font::FindGlyph(char32_t character) const {
    return FT_Get_Char_Index(_face->Handle, character);
}

float Font::GetAdvance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(_face->Handle, glyph, FT_LOAD_NO_SCALE, &advance);
    return _face->ToEms(advance);
}

float Font::GetKerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(_face->Handle, left, right, FT_KERNING_UNSCALED, &kerning);
    return _face->ToEms(kerning.x);
}

GlyphPicture Font::Rasterize(unsigned glyph, int pixelsPerEm, float spread) const {
    const FT_Face face = _face->Handle;
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Pos weight = ToSubpixels(ExtraWeight * pixelsPerEm);
    FT_Outline_Embolden(&face->glyph->outline, weight);
    // Emboldening grows the outline to the right and upward, so half the weight back centers it.
    // At 100 pixels per em the weight is 230 subpixels and the shift 115.
    FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (spread > 0) {
        Spread(shape, spread);
    }
    const bool isDrawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    GlyphPicture picture = isDrawn ? CopyPicture(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphPicture();
    // By now `shape` is the bitmap, or still the outline if drawing failed.
    FT_Done_Glyph(shape);
    return picture;
}

}  // namespace Engine
